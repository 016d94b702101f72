/*
 * Derives the shown sentence, the target word and its reading from the marked-up question. The
 * views on the sentence first call InitializeSentence, which parses once and sets _isInit;
 * AnswerNoRuby has its own parse and flag. Both flags are listed in Fields with the caches, so an
 * object restored with a set flag uses the restored texts without parsing. SetQuestion leaves
 * flags and caches alone, so the question has to be set before the first view is asked for.
 */
#include "Models/DictationQuestion/ReadQuestion.h"

#include "Commons/Const.h"
#include "Framework/GameLog.h"
#include "Text/TextElements.h"
#include "Log/Debug.h"
#include "Models/DictationQuestion/QuestionMarkup.h"
#include "Utility/StringUtility.h"

namespace game {

std::u16string ReadQuestion::KanjiSentence()
{
    InitializeSentence();
    return StringUtility::ConvertSurrogate(_kanjiSentence);
}

std::int32_t ReadQuestion::ReadTargetIndexOfKanjiSentence()
{
    InitializeSentence();
    return _readTargetIndexOfKanjiSentence;
}

const std::u16string& ReadQuestion::KanjiChara()
{
    InitializeSentence();
    return _kanjiChara;
}

const List<std::u16string>& ReadQuestion::YomiCharas()
{
    InitializeSentence();
    return _yomiCharas;
}

const std::u16string& ReadQuestion::YomiString()
{
    InitializeSentence();
    return _yomiString;
}

const std::u16string& ReadQuestion::DefaultAnswer()
{
    // The text itself serves as the cache mark here, with no flag; the count is valid only after
    // the parse.
    if (_defaultAnswer.empty()) {
        InitializeSentence();
        _defaultAnswer = StringUtility::RepeatString(Const::Maru, _yomiCharas.Count());
    }
    return _defaultAnswer;
}

// IsKatakana is the plain negation, so a reading that fails this test counts as katakana.
bool ReadQuestion::IsHiragana()
{
    InitializeSentence();
    return StringUtility::IsHiragana(std::u16string_view(_yomiString));
}

const std::u16string& ReadQuestion::AnswerNoRuby()
{
    InitializeAnswerNoRuby();
    return _answerNoRuby;
}

void ReadQuestion::InitializeSentence()
{
    if (_isInit)
        return;
    // The loop appends, so whatever the caches already hold must go first.
    _kanjiSentence.clear();
    _kanjiChara.clear();
    _yomiString.clear();
    _yomiCharas = List<std::u16string>();
    _readTargetIndexOfKanjiSentence = 0;
    bool inTarget = false;
    bool inReading = false;
    std::int32_t position = 0;
    // With "AB[(C):{de}]" the sentence becomes "AB[C:", two placeholders and "]", the target is
    // "C", the reading "de" and the index 5. The brackets and the colon of the ruby stay in the
    // sentence and count as positions; parentheses and braces do neither.
    for (const std::u16string_view element : engine::TextElements::Split(question)) {
        if (element == QuestionMarkup::TargetOpen || element == QuestionMarkup::TargetClose) {
            inTarget = element == QuestionMarkup::TargetOpen;
            continue;
        }
        if (element == QuestionMarkup::ReadingOpen || element == QuestionMarkup::ReadingClose) {
            inReading = element == QuestionMarkup::ReadingOpen;
            continue;
        }
        if (inReading) {
            _yomiCharas.Add(std::u16string(element));
            _yomiString += element;
            _kanjiSentence += Const::Maru;
            // The zero test keeps the position of the first reading element; later ones find it
            // already set.
            if (_readTargetIndexOfKanjiSentence == 0)
                _readTargetIndexOfKanjiSentence = position;
        } else {
            _kanjiSentence += element;
        }
        if (inTarget)
            _kanjiChara += element;
        ++position;
    }
    _isInit = true;
    if (engine::Debug::loggerEnabled())
        GameLog::Log(u"ReadQuestion {0} / {1} / {2} / {3}", _kanjiSentence, _kanjiChara, _yomiString,
            _readTargetIndexOfKanjiSentence);
}

void ReadQuestion::InitializeAnswerNoRuby()
{
    if (_isSetAnswerNoRuby)
        return;
    _answerNoRuby = QuestionMarkup::AnswerNoRuby(question).text;
    _isSetAnswerNoRuby = true;
}

} // namespace game
