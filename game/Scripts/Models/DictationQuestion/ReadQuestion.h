#pragma once
// A read question: a marked-up sentence whose target word the player reads. The views parse the
// sentence on first use and keep the results in the cache fields, which travel into the save files.
#include <cstdint>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Reflection/Fields.h"

namespace game {

class ReadQuestion final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = ReadQuestion;
        return std::tuple {Field {"question", &Self::question, Access::Private},
            Field {"description", &Self::description, Access::Private},
            Field {"_isInit", &Self::_isInit, Access::Private},
            Field {"_kanjiSentence", &Self::_kanjiSentence, Access::Private},
            Field {"_readTargetIndexOfKanjiSentence", &Self::_readTargetIndexOfKanjiSentence, Access::Private},
            Field {"_kanjiChara", &Self::_kanjiChara, Access::Private},
            Field {"_yomiCharas", &Self::_yomiCharas, Access::Private},
            Field {"_yomiString", &Self::_yomiString, Access::Private},
            Field {"_defaultAnswer", &Self::_defaultAnswer, Access::Private},
            Field {"_isSetAnswerNoRuby", &Self::_isSetAnswerNoRuby, Access::Private},
            Field {"_answerNoRuby", &Self::_answerNoRuby, Access::Private}};
    }

    const std::u16string& Question() const { return question; }
    void SetQuestion(std::u16string value) { question = std::move(value); }
    const std::u16string& Description() const { return description; }

    // The shown sentence (reading as placeholders) with the three kanji outside the basic plane as
    // "１", "２", "３"; the cache keeps the unconverted text.
    std::u16string KanjiSentence();
    std::int32_t ReadTargetIndexOfKanjiSentence();
    const std::u16string& KanjiChara();
    const List<std::u16string>& YomiCharas();
    const std::u16string& YomiString();
    const std::u16string& DefaultAnswer();
    bool IsHiragana();
    bool IsKatakana() { return !IsHiragana(); }
    const std::u16string& AnswerNoRuby();

private:
    void InitializeSentence();
    void InitializeAnswerNoRuby();

    std::u16string question;
    std::u16string description;
    bool _isInit = false;
    std::u16string _kanjiSentence;
    // 0 also means "no reading": a documented sentence never starts with its reading.
    std::int32_t _readTargetIndexOfKanjiSentence = 0;
    std::u16string _kanjiChara;
    List<std::u16string> _yomiCharas;
    std::u16string _yomiString;
    std::u16string _defaultAnswer;
    bool _isSetAnswerNoRuby = false;
    std::u16string _answerNoRuby;
};

} // namespace game
