#pragma once
// The markup of a question sentence: [base:ruby] furigana, (target) and {reading}. Each bracket only
// switches a flag; nesting is not checked and an unclosed bracket keeps its flag to the end.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class QuestionMarkup final {
public:
    QuestionMarkup() = delete;

    static constexpr std::u16string_view RubyOpen = u"[";
    static constexpr std::u16string_view RubySeparator = u":";
    static constexpr std::u16string_view RubyClose = u"]";
    static constexpr std::u16string_view TargetOpen = u"(";
    static constexpr std::u16string_view TargetClose = u")";
    static constexpr std::u16string_view ReadingOpen = u"{";
    static constexpr std::u16string_view ReadingClose = u"}";

    struct PlainSentence {
        std::u16string text;
        std::int32_t targetIndex = 0; // kept elements before the last "(", 0 without one
    };

    // The sentence without markup and furigana: ruby readings dropped, the target written in.
    static PlainSentence AnswerNoRuby(std::u16string_view question);
};

} // namespace game
