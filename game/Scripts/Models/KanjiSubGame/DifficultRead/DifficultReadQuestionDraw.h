#pragma once
// The draws of the difficult-reading games: the next question of a run (never one the run has asked,
// by index or by text; for the kana-choice game never one whose reading needs more chips than there
// are) and the chips of a kana-choice question (the reading's characters at random chip positions,
// dummy kana of the reading's script on the rest, all different). Both raise the argument error when
// nothing is left.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "Framework/List.h"

namespace game {

class DifficultReadChoiceQuestionCondition;
class ReadQuestion;

class DifficultReadQuestionDraw final {
public:
    DifficultReadQuestionDraw() = delete;

    static constexpr std::int32_t NoReadingLimit = std::numeric_limits<std::int32_t>::max();

    // Sets condition.currentIndex and currentQuestion to a question not yet asked in the run.
    template <class Condition>
    static void DrawQuestion(const List<std::shared_ptr<ReadQuestion>>& questions, Condition& condition,
        std::int32_t maxReadingLength = NoReadingLimit)
    {
        condition.currentIndex = DrawIndexWhere(questions.Count(), [&](std::int32_t i) {
            return !condition.IsAsked(i, QuestionText(questions, i)) && ReadingLength(questions, i) <= maxReadingLength;
        });
        condition.currentQuestion = QuestionText(questions, condition.currentIndex);
    }

    // Fills the chips of condition for the reading of question.
    static void DealChips(ReadQuestion& question, DifficultReadChoiceQuestionCondition& condition);

    // The dummy kana a chip may carry: U+3041 to U+3093 (hiragana) or U+30A1 to U+30F3 (katakana),
    // without ゐ, ゑ, を (ヰ, ヱ, ヲ).
    static constexpr char16_t FirstHiragana = u'\u3041';
    static constexpr char16_t LastHiragana = u'\u3093';
    static constexpr char16_t FirstKatakana = u'\u30A1';
    static constexpr char16_t LastKatakana = u'\u30F3';
    static constexpr std::array<char16_t, 3> ExcludedHiragana {u'\u3090', u'\u3091', u'\u3092'};
    static constexpr std::array<char16_t, 3> ExcludedKatakana {u'\u30F0', u'\u30F1', u'\u30F2'};

private:
    static std::int32_t DrawIndexWhere(std::int32_t count, const std::function<bool(std::int32_t)>& isLeft);
    static std::u16string QuestionText(const List<std::shared_ptr<ReadQuestion>>& questions, std::int32_t index);
    static std::int32_t ReadingLength(const List<std::shared_ptr<ReadQuestion>>& questions, std::int32_t index);
};

} // namespace game
