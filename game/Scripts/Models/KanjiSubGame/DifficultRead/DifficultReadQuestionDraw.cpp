/*
 * Picks question indices through BoundedDraw and lays out the kana chips of a choice question.
 * DrawQuestion combines the three small helpers into its filter. DealChips places the reading
 * first and then fills the other positions, with one growing list of forbidden kana keeping the
 * dummies apart from the reading and from each other.
 */
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionDraw.h"

#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionCondition.h"

namespace game {

std::int32_t DifficultReadQuestionDraw::DrawIndexWhere(
    std::int32_t count, const std::function<bool(std::int32_t)>& isLeft)
{
    return BoundedDraw::Index(count, isLeft, "difficult-reading questions");
}

std::u16string DifficultReadQuestionDraw::QuestionText(
    const List<std::shared_ptr<ReadQuestion>>& questions, std::int32_t index)
{
    return questions[index]->Question();
}

// Counts the entries that DealChips turns into one chip each, so the result can be compared
// directly with a chip limit.
std::int32_t DifficultReadQuestionDraw::ReadingLength(
    const List<std::shared_ptr<ReadQuestion>>& questions, std::int32_t index)
{
    return questions[index]->YomiCharas().Count();
}

void DifficultReadQuestionDraw::DealChips(ReadQuestion& question, DifficultReadChoiceQuestionCondition& condition)
{
    using Condition = DifficultReadChoiceQuestionCondition;
    condition.rightAnswerChoiceIndexList.Clear();
    condition.choiceButtonDisableIndexList.Clear();
    condition.choiceKanaList.assign(Condition::ChipCount, u'\0');
    const bool hiragana = question.IsHiragana();
    List<char16_t> forbidden;
    for (char16_t c : hiragana ? ExcludedHiragana : ExcludedKatakana)
        forbidden.Add(c);
    for (const std::u16string& chara : question.YomiCharas()) {
        const std::int32_t position = BoundedDraw::Value(0, Condition::ChipCount, condition.rightAnswerChoiceIndexList,
            "kana chip positions");
        // Positions are added in reading order and also block later draws: a two-kana reading
        // placed at 5 and then 2 leaves the list 5, 2.
        condition.rightAnswerChoiceIndexList.Add(position);
        // Only the first UTF-16 unit fits on a chip; an empty entry becomes a null character.
        const char16_t kana = chara.empty() ? u'\0' : chara.front();
        condition.choiceKanaList[static_cast<std::size_t>(position)] = kana;
        forbidden.Add(kana);
    }
    for (std::int32_t position = 0; position < Condition::ChipCount; ++position) {
        if (condition.rightAnswerChoiceIndexList.Contains(position))
            continue;
        const char16_t dummy = BoundedDraw::Character(hiragana ? FirstHiragana : FirstKatakana,
            hiragana ? LastHiragana : LastKatakana, forbidden, "dummy kana");
        condition.choiceKanaList[static_cast<std::size_t>(position)] = dummy;
        forbidden.Add(dummy);
    }
}

} // namespace game
