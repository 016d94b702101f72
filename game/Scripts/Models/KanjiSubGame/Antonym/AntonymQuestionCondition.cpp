/*
 * Judges the lines drawn between two columns of three cells. Each cell holds an index into
 * currentQuestions, and two cells match when their pairs have the same questionKanji.
 * StartQuestion clears the judgements, Connect fills them in, and the two queries read the left
 * column only.
 */
#include "Models/KanjiSubGame/Antonym/AntonymQuestionCondition.h"

#include <algorithm>

namespace game {

void AntonymQuestionCondition::StartQuestion()
{
    ChoiceQuizConditionOperations::StartQuestion();
    judgeStateLines.assign(CellCount, JudgeState::NoJudge);
    judgeStateRightLines.assign(CellCount, JudgeState::NoJudge);
}

bool AntonymQuestionCondition::isAllCorrectAnswer() const
{
    // An unconnected line is NoJudge, so this is false until all three are drawn.
    return std::all_of(judgeStateLines.begin(), judgeStateLines.end(), [](JudgeState j) { return j == JudgeState::Correct; });
}

bool AntonymQuestionCondition::isExistsIncorrectAnswer() const
{
    return std::any_of(judgeStateLines.begin(), judgeStateLines.end(), [](JudgeState j) { return j == JudgeState::Incorrect; });
}

bool AntonymQuestionCondition::Connect(int left, int right)
{
    // With left cells {2, 0, 1} and right cells {0, 1, 2}, left 0 matches right 2. Both arguments
    // must be 0 to 2.
    const bool isRight = currentQuestions[LeftPair(left)].questionKanji == currentQuestions[RightPair(right)].questionKanji;
    const JudgeState judge = isRight ? JudgeState::Correct : JudgeState::Incorrect;
    judgeStateLines[static_cast<std::size_t>(left)] = judge;
    judgeStateRightLines[static_cast<std::size_t>(right)] = judge;
    return isRight;
}

int AntonymQuestionCondition::RightCellOf(int left) const
{
    for (int right = 0; right < CellCount; ++right)
        if (currentQuestions[RightPair(right)].questionKanji == currentQuestions[LeftPair(left)].questionKanji)
            return right;
    return -1;
}

std::u16string AntonymQuestionCondition::ResultString() const
{
    std::u16string text;
    for (int i = 0; i < currentQuestions.Count(); ++i) {
        if (i > 0)
            text += u",";
        text += currentQuestions[i].questionKanji + u"⇔" + currentQuestions[i].antonymKanji;
    }
    return text;
}

// Stores isRightedAnswer as it stands, so the outcome must be set before this call.
void AntonymQuestionCondition::AddQuestionAnswerList() { questionAnswers.Add({ResultString(), isRightedAnswer}); }

} // namespace game
