#pragma once
// The antonym pairing quiz on the result screen: one row per question, its three pairs.
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizResultBinding.h"
#include "Managers/Storage/Keys.h"
#include "Models/KanjiSubGame/Antonym/AntonymQuestionCondition.h"
#include "Services/KanjiSubGame/AntonymQuestionTransactionService.h"

namespace game {

class AntonymResultBinding final
    : public ChoiceQuizResultBinding<AntonymQuestionCondition, AntonymQuestionTransactionService> {
protected:
    const Key& ConditionKey() const override { return Keys::Antonym::QUESTION_CONDITION; }
    std::u16string GameName() const override { return u"対義語結び"; }
    Scene GameScene() const override { return Scene::AntonymQuestion; }
    int StageCount() const override { return AntonymQuestionStageDataList::StageMax; }
    std::u16string RowText(const Answer& answer) const override { return answer.resultString; }
};

} // namespace game
