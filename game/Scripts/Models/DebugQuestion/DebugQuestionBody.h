#pragma once
// One question of the dictation files as the developer browser reads it: the marked-up text, parsed on
// first use into the sentence with its target as "○", the target, and the display sentence whose
// target group is wrapped in an empty colour tag for the browser to fill in.
#include <cstdint>
#include <string>
#include <tuple>

#include "Reflection/Fields.h"

namespace game {

class DebugQuestionBody final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = DebugQuestionBody;
        return std::tuple {Field {"question", &Self::question, Access::Public},
            Field {"anotherAnswer", &Self::anotherAnswer, Access::Public},
            Field {"description", &Self::description, Access::Public}};
    }

    static constexpr std::u16string_view cColorTagOpenString = u"<color=>";
    static constexpr std::u16string_view cColorTagCloseString = u"</color>";

    std::u16string question;
    std::u16string anotherAnswer;
    std::u16string description;

    void startQuestionString();
    const std::u16string& Question() const { return question; }
    const std::u16string& AnotherAnswer() const { return anotherAnswer; }
    const std::u16string& Description() const { return description; }
    const std::u16string& KanjiSentence();
    // Position (in text elements) of the last target character in KanjiSentence.
    std::int32_t KanjiIndexInSentence();
    const std::u16string& KanjiChara();
    // KanjiSentence with the target written in and its group wrapped in "<color=>" ... "</color>".
    const std::u16string& KanjiSentenceWithColor();
    std::int32_t KanjiIndexInSentenceWithColor();
    const std::u16string& AnswerNoRuby();
    std::int32_t AnswerNoRubyKanjiIndex();

private:
    void questionStringInit();
    void questionStringInitWithColorTag();
    void setAnswerNoRuby();

    bool _isInit = false;
    std::u16string _kanjiSentence;
    std::int32_t _kanjiIndexInSentence = 0;
    std::u16string _kanjiChara;
    std::int32_t _kanjiCharaCount = 0; // target characters, in text elements
    bool _isInit2 = false;
    std::u16string _kanjiSentenceWithColor;
    std::int32_t _kanjiIndex2 = 0;
    bool _isSetAnswerNoRuby = false;
    std::u16string _answerNoRuby;
    std::int32_t _answerNoRubyKanjiIndex = 0;
};

} // namespace game
