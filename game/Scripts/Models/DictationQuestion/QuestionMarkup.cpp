/*
 * Turns a marked-up sentence into plain text in one pass over its text elements. Only the part
 * between ":" and "]" is dropped, so braces disappear only when they stand there.
 */
#include "Models/DictationQuestion/QuestionMarkup.h"

#include "Text/TextElements.h"

namespace game {

QuestionMarkup::PlainSentence QuestionMarkup::AnswerNoRuby(std::u16string_view question)
{
    PlainSentence result;
    bool inRuby = false;
    std::int32_t kept = 0;
    for (const std::u16string_view element : engine::TextElements::Split(question)) {
        if (element == RubyOpen || element == TargetClose)
            continue;
        if (element == RubySeparator || element == RubyClose) {
            inRuby = element == RubySeparator;
            continue;
        }
        if (element == TargetOpen) {
            // Counts kept text elements, not UTF-16 units: "A[B:c](D)" gives the text "ABD" and
            // index 2.
            result.targetIndex = kept;
            continue;
        }
        if (inRuby)
            continue;
        result.text += element;
        ++kept;
    }
    return result;
}

} // namespace game
