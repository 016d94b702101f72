/*
 * Draws an unasked question into the condition and redraws while its answer word repeats an
 * earlier one. Asked questions are ruled out inside each draw, so the fallback relaxes only the
 * word rule.
 */
#include "Models/KanjiSubGame/AroundJapan/AroundJapanQuestionDraw.h"

#include "Models/DictationQuestion/WriteQuestion.h"
#include "Models/KanjiSubGame/AroundJapan/AroundJapanQuestionCondition.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"

namespace game {

void AroundJapanQuestionDraw::DrawQuestion(
    const List<std::shared_ptr<WriteQuestion>>& questions, AroundJapanQuestionCondition& condition)
{
    for (std::int32_t draw = 0;; ++draw) {
        condition.currentIndex = BoundedDraw::Index(
            questions.Count(), [&](int i) { return !condition.IsAsked(i, questions[i]->Question()); },
            "tour of Japan questions");
        condition.currentQuestion = questions[condition.currentIndex]->Question();
        // draw counts from 0, so the eleventh question is kept whatever its word.
        if (draw == AnswerWordRedraws || !condition.IsDupricateQuestionKanjiString())
            return;
    }
}

} // namespace game
