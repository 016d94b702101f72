#pragma once
// The radical-name quiz on the result screen: one row per question, the answer kanji and the right
// radical's name in blue.
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizResultBinding.h"
#include "Models/KanjiSubGame/BushuChoice/BushuChoiceQuestionCondition.h"
#include "Services/KanjiSubGame/BushuChoiceQuestionTransactionService.h"

namespace game {

class BushuChoiceResultBinding final
    : public ChoiceQuizResultBinding<BushuChoiceQuestionCondition, BushuChoiceQuestionTransactionService> {
protected:
    const Key& ConditionKey() const override;
    std::u16string GameName() const override { return u"部首選択"; }
    Scene GameScene() const override { return Scene::BushuChoiceQuestion; }
    int StageCount() const override;
    std::u16string RowText(const Answer& answer) const override;
};

} // namespace game
