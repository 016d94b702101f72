#pragma once
// A write question: a marked-up sentence whose target word the player writes in kanji. The views
// parse the sentence on first use and keep the results in the cache fields, which travel into the
// save files. The family-crest question derives from it.
#include <cstdint>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Reflection/Fields.h"

namespace game {

class WriteQuestion {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = WriteQuestion;
        return std::tuple {Field {"question", &Self::question, Access::Protected},
            Field {"anotherAnswer", &Self::anotherAnswer, Access::Protected},
            Field {"description", &Self::description, Access::Protected},
            Field {"_isInit", &Self::_isInit, Access::Private},
            Field {"_kanjiSentence", &Self::_kanjiSentence, Access::Private},
            Field {"_kanjiIndexInSentence", &Self::_kanjiIndexInSentence, Access::Private},
            Field {"_isInit2", &Self::_isInit2, Access::Private},
            Field {"_kanjiSentenceWithColor", &Self::_kanjiSentenceWithColor, Access::Private},
            Field {"_kanjiIndex2", &Self::_kanjiIndex2, Access::Private},
            Field {"_kanjiChara", &Self::_kanjiChara, Access::Private},
            Field {"_kanjiCharas", &Self::_kanjiCharas, Access::Private},
            Field {"_kanjiString", &Self::_kanjiString, Access::Private},
            Field {"_defaultAnswer", &Self::_defaultAnswer, Access::Private},
            Field {"_isSetAnswerNoRuby", &Self::_isSetAnswerNoRuby, Access::Private},
            Field {"_answerNoRuby", &Self::_answerNoRuby, Access::Private},
            Field {"_answerNoRubyKanjiIndex", &Self::_answerNoRubyKanjiIndex, Access::Private}};
    }

    virtual ~WriteQuestion() = default;

    const std::u16string& Question() const { return question; }
    void SetQuestion(std::u16string value) { question = std::move(value); }
    const std::u16string& Description() const { return description; }
    const std::u16string& AnotherAnswer() const { return anotherAnswer; }

    // The shown sentence: the target as placeholders under its reading.
    const std::u16string& KanjiSentence();
    // Position of the last target placeholder in KanjiSentence.
    std::int32_t KanjiIndexInSentence();
    const std::u16string& KanjiChara();
    const List<std::u16string>& KanjiCharas();
    const std::u16string& KanjiString();
    const std::u16string& DefaultAnswer();
    const std::u16string& AnswerNoRuby();
    std::int32_t AnswerNoRubyKanjiIndex();
    // The answer group as shown, "[○○:かんじ]"; empty when the sentence has none.
    std::u16string AnswerAreaInKanjiSentence();

protected:
    std::u16string question;
    std::u16string anotherAnswer;
    std::u16string description;

private:
    void InitializeSentence();
    void InitializeAnswerNoRuby();

    bool _isInit = false;
    std::u16string _kanjiSentence;
    std::int32_t _kanjiIndexInSentence = 0;
    // Kept so that stored play states keep their keys; never set.
    bool _isInit2 = false;
    std::u16string _kanjiSentenceWithColor;
    std::int32_t _kanjiIndex2 = 0;
    std::u16string _kanjiChara;
    List<std::u16string> _kanjiCharas;
    std::u16string _kanjiString;
    std::u16string _defaultAnswer;
    bool _isSetAnswerNoRuby = false;
    std::u16string _answerNoRuby;
    std::int32_t _answerNoRubyKanjiIndex = 0;
};

} // namespace game
