#include "Controllers/KanjiSubGame/BushuChoice/BushuChoiceResultBinding.h"

#include "Managers/Storage/Keys.h"
#include "Models/KanjiSubGame/BushuChoice/BushuChoiceQuestionStageData.h"

namespace game {

const Key& BushuChoiceResultBinding::ConditionKey() const { return Keys::BushuChoice::QUESTION_CONDITION; }

int BushuChoiceResultBinding::StageCount() const { return BushuChoiceQuestionStageData::StageMax; }

std::u16string BushuChoiceResultBinding::RowText(const Answer& answer) const
{
    return answer.writeQuestion->KanjiString() + u":"
        + TextFormat::Format(u"<color=blue>{0}</color>", answer.viewBushuName);
}

} // namespace game
