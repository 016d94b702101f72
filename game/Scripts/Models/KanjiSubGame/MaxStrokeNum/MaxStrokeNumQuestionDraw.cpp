/*
 * Fills the play state with one question: it finds the kanji lists for the row's stroke count and
 * for one stroke fewer, draws the right kanji, then builds the captions around a random right
 * button.
 */
#include "Models/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionDraw.h"

#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"

#include <string>

namespace game {

// Returns a reference into the caller's list, which must outlive its use.
const StrokeNumQuestion& MaxStrokeNumQuestionDraw::ListOf(const List<StrokeNumQuestion>& questions, std::int32_t strokeNum)
{
    for (const StrokeNumQuestion& question : questions)
        if (question.questionStrokeNum == strokeNum)
            return question;
    throw ArgumentException("no kanji of " + std::to_string(strokeNum) + " strokes");
}

void MaxStrokeNumQuestionDraw::SettingQuestionData(MaxStrokeNumQuestionCondition& condition,
    const List<StrokeNumQuestion>& questions, const StrokeNumKanjiQuestionStageData& row)
{
    // Both lookups come before any change to the state, so a missing list throws with the previous
    // question intact.
    const StrokeNumQuestion& right = ListOf(questions, row.questionStrokeNum);
    const StrokeNumQuestion& fewer = ListOf(questions, row.questionStrokeNum - 1);
    // Asked indexes only have meaning within one stroke count's list. Consecutive stages with the
    // same count keep them, so their kanji do not repeat.
    if (condition.currentStrokeNum != right.questionStrokeNum)
        condition.questionedIndexList.Clear();
    condition.currentStrokeNum = right.questionStrokeNum;

    condition.currentIndex = BoundedDraw::Value(
        0, right.strokeKanjiList.Count(), condition.questionedIndexList, "kanji of the stage's stroke count");
    condition.questionedIndexList.Add(condition.currentIndex);
    condition.currentQuestionString = right.strokeKanjiList[condition.currentIndex];

    const std::int32_t choices = row.answerSelectionNum;
    condition.rightAnswerChoiceIndex = GameRandom::Range(0, choices);
    condition.choicedStringList.Clear();
    List<int> drawn;
    for (std::int32_t i = 0; i < choices; ++i) {
        if (i == condition.rightAnswerChoiceIndex) {
            condition.choicedStringList.Add(condition.currentQuestionString);
            continue;
        }
        // Four choices need three different distractors, so the shorter-stroke list must hold at
        // least three kanji.
        const int other = BoundedDraw::Value(0, fewer.strokeKanjiList.Count(), drawn, "kanji of one stroke fewer");
        drawn.Add(other);
        condition.choicedStringList.Add(fewer.strokeKanjiList[other]);
    }
}

} // namespace game
