#pragma once
// The maximum-stroke-number quiz on the result screen: one row per question, its choices in button
// order with the right kanji in blue.
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizResultBinding.h"
#include "Managers/Storage/Keys.h"
#include "Models/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionCondition.h"
#include "Models/KanjiSubGame/MaxStrokeNum/StrokeNumKanjiStageDataList.h"
#include "Services/KanjiSubGame/MaxStrokeNumQuestionTransactionService.h"

namespace game {

class MaxStrokeNumResultBinding final
    : public ChoiceQuizResultBinding<MaxStrokeNumQuestionCondition, MaxStrokeNumQuestionTransactionService> {
protected:
    const Key& ConditionKey() const override { return Keys::MaxStrokeNum::QUESTION_CONDITION; }
    std::u16string GameName() const override { return u"最大画数"; }
    Scene GameScene() const override { return Scene::MaxStrokeNumQuestion; }
    int StageCount() const override { return StrokeNumKanjiStageDataList::StageMax; }
    std::u16string RowText(const Answer& answer) const override { return answer.resultChoicedString; }
};

} // namespace game
