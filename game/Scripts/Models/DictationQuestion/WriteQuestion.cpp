/*
 * Derives the shown sentence, the target word and the plain answer from the marked-up question.
 * Two independent lazy parses do the work: InitializeSentence for the sentence with placeholders,
 * InitializeAnswerNoRuby for the text without furigana. Each runs until its flag is set, and the
 * flags are saved with the caches. The question must therefore be in place before the first view
 * is used.
 */
#include "Models/DictationQuestion/WriteQuestion.h"

#include "Commons/Const.h"
#include "Framework/GameLog.h"
#include "Text/TextElements.h"
#include "Log/Debug.h"
#include "Models/DictationQuestion/QuestionMarkup.h"
#include "Utility/StringUtility.h"

namespace game {

const std::u16string& WriteQuestion::KanjiSentence()
{
    InitializeSentence();
    return _kanjiSentence;
}

std::int32_t WriteQuestion::KanjiIndexInSentence()
{
    InitializeSentence();
    return _kanjiIndexInSentence;
}

const std::u16string& WriteQuestion::KanjiChara()
{
    InitializeSentence();
    return _kanjiChara;
}

const List<std::u16string>& WriteQuestion::KanjiCharas()
{
    InitializeSentence();
    return _kanjiCharas;
}

const std::u16string& WriteQuestion::KanjiString()
{
    InitializeSentence();
    return _kanjiString;
}

const std::u16string& WriteQuestion::DefaultAnswer()
{
    // An empty text means not built yet; the parse must come before the count of target elements
    // is read.
    if (_defaultAnswer.empty()) {
        InitializeSentence();
        _defaultAnswer = StringUtility::RepeatString(Const::Maru, _kanjiCharas.Count());
    }
    return _defaultAnswer;
}

const std::u16string& WriteQuestion::AnswerNoRuby()
{
    InitializeAnswerNoRuby();
    return _answerNoRuby;
}

// This index belongs to the AnswerNoRuby text and gives the target's first element. For
// "A[(BC):{de}]" it is 1, in "ABC", while KanjiIndexInSentence gives 3.
std::int32_t WriteQuestion::AnswerNoRubyKanjiIndex()
{
    InitializeAnswerNoRuby();
    return _answerNoRubyKanjiIndex;
}

std::u16string WriteQuestion::AnswerAreaInKanjiSentence()
{
    InitializeSentence();
    // Searches first for a group that opens with a placeholder, as in "[○○:de]". Only if that
    // finds nothing does the second search look for a group that ends with one.
    const std::u16string placeholderFirst = std::u16string(QuestionMarkup::RubyOpen) + Const::Maru;
    std::u16string area = StringUtility::GetRangeString(_kanjiSentence, placeholderFirst, QuestionMarkup::RubyClose);
    if (area.empty()) {
        const std::u16string placeholderLast = Const::Maru + std::u16string(QuestionMarkup::RubyClose);
        area = StringUtility::GetRangeString(_kanjiSentence, QuestionMarkup::RubyOpen, placeholderLast);
    }
    return area;
}

void WriteQuestion::InitializeSentence()
{
    if (_isInit)
        return;
    _kanjiSentence.clear();
    _kanjiChara.clear();
    _kanjiString.clear();
    _kanjiCharas = List<std::u16string>();
    _kanjiIndexInSentence = 0;
    bool inTarget = false;
    std::int32_t position = 0;
    // For "A[(BC):{de}]" the sentence becomes "A[○○:de]". The reading stays visible, since only
    // its braces are skipped, and the ruby brackets and the colon count as positions.
    for (const std::u16string_view element : engine::TextElements::Split(question)) {
        if (element == QuestionMarkup::TargetOpen || element == QuestionMarkup::TargetClose) {
            inTarget = element == QuestionMarkup::TargetOpen;
            continue;
        }
        if (element == QuestionMarkup::ReadingOpen || element == QuestionMarkup::ReadingClose)
            continue;
        if (inTarget) {
            _kanjiChara += element;
            _kanjiCharas.Add(std::u16string(element));
            // Receives the same text as _kanjiChara; both are saved fields with their own getter.
            _kanjiString += element;
            _kanjiSentence += Const::Maru;
            // Overwritten for each target element, so the last one wins: 3 in the example above.
            // ReadQuestion keeps the first position instead.
            _kanjiIndexInSentence = position;
        } else {
            _kanjiSentence += element;
        }
        ++position;
    }
    _isInit = true;
    if (engine::Debug::loggerEnabled())
        GameLog::Log(u"WriteQuestion {0} / {1} / {2}", _kanjiSentence, _kanjiString, _kanjiIndexInSentence);
}

void WriteQuestion::InitializeAnswerNoRuby()
{
    if (_isSetAnswerNoRuby)
        return;
    QuestionMarkup::PlainSentence plain = QuestionMarkup::AnswerNoRuby(question);
    _answerNoRuby = std::move(plain.text);
    _answerNoRubyKanjiIndex = plain.targetIndex;
    _isSetAnswerNoRuby = true;
}

} // namespace game
