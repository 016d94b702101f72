/*
 * Turns a question's markup into display texts and target positions when an accessor first asks
 * for them. There are three passes, each guarded by its own flag: the sentence with placeholders,
 * the colour-tagged sentence built from it, and the answer without ruby, which is read straight
 * from the markup. The flags are not cleared here, so question has to be filled before the first
 * accessor call; later changes to it do not show.
 */
#include "Models/DebugQuestion/DebugQuestionBody.h"

#include "Commons/Const.h"
#include "Framework/GameLog.h"
#include "Text/TextElements.h"
#include "Models/DictationQuestion/QuestionMarkup.h"

#include <vector>

namespace game {

void DebugQuestionBody::startQuestionString()
{
    questionStringInit();
    questionStringInitWithColorTag();
}

const std::u16string& DebugQuestionBody::KanjiSentence()
{
    questionStringInit();
    return _kanjiSentence;
}

std::int32_t DebugQuestionBody::KanjiIndexInSentence()
{
    questionStringInit();
    return _kanjiIndexInSentence;
}

const std::u16string& DebugQuestionBody::KanjiChara()
{
    questionStringInit();
    return _kanjiChara;
}

const std::u16string& DebugQuestionBody::KanjiSentenceWithColor()
{
    questionStringInitWithColorTag();
    return _kanjiSentenceWithColor;
}

std::int32_t DebugQuestionBody::KanjiIndexInSentenceWithColor()
{
    questionStringInitWithColorTag();
    // The opening tag stands before the target and is 8 characters long, so index 4 becomes 12.
    return _kanjiIndexInSentence + static_cast<std::int32_t>(cColorTagOpenString.size());
}

const std::u16string& DebugQuestionBody::AnswerNoRuby()
{
    setAnswerNoRuby();
    return _answerNoRuby;
}

std::int32_t DebugQuestionBody::AnswerNoRubyKanjiIndex()
{
    setAnswerNoRuby();
    return _answerNoRubyKanjiIndex;
}

void DebugQuestionBody::questionStringInit()
{
    if (_isInit)
        return;
    bool inTarget = false;
    std::int32_t position = 0;
    // Split by text elements, so a character made of several UTF-16 units still counts as one
    // position.
    for (const std::u16string_view element : engine::TextElements::Split(question)) {
        if (element == QuestionMarkup::TargetOpen || element == QuestionMarkup::TargetClose) {
            inTarget = element == QuestionMarkup::TargetOpen;
            continue;
        }
        if (element == QuestionMarkup::ReadingOpen || element == QuestionMarkup::ReadingClose)
            continue;
        // Each target character becomes one placeholder, and the index ends on the last of them.
        // Three plain characters followed by a two-character target give index 4 and count 2. The
        // markers skipped above do not advance the position.
        if (inTarget) {
            _kanjiChara += element;
            _kanjiSentence += Const::Maru;
            _kanjiIndexInSentence = position;
            ++_kanjiCharaCount;
        } else {
            _kanjiSentence += element;
        }
        ++position;
    }
    _isInit = true;
    GameLog::Log(u"QuestionBodyText kanjiChara:{0}", _kanjiChara);
    GameLog::Log(u"QuestionBodyText kanjiSentence:{0}", _kanjiSentence);
    GameLog::Log(u"QuestionBodyText kanjiIndexInSentence:{0}", _kanjiIndexInSentence);
}

// The colour group is the reading group that holds the target ("[" to "]"), or the target alone when it
// stands outside one; its placeholders become the target once.
void DebugQuestionBody::questionStringInitWithColorTag()
{
    if (_isInit2)
        return;
    questionStringInit();
    _kanjiIndex2 = _kanjiIndexInSentence + static_cast<std::int32_t>(cColorTagOpenString.size());
    const std::vector<std::u16string_view> elements = engine::TextElements::Split(_kanjiSentence);
    const int count = static_cast<int>(elements.size());
    // With index 4 and count 2 the target spans 3 to 4. Without a target last is -1 and first is
    // 0, an empty range, and the checks on last keep the tags out.
    const int last = _kanjiCharaCount > 0 ? _kanjiIndexInSentence : -1;
    const int first = last - _kanjiCharaCount + 1;
    int open = first;
    int close = last;
    // Searches back from the target for the opening of its group; meeting a closing mark first
    // means the target stands outside one. In "x[○○y]" the target spans 2 to 3, the search finds
    // "[" at 1, and the forward scan finds "]" at 5. If no closing mark follows, the group ends at
    // the target.
    for (int i = first - 1; last >= 0 && i >= 0 && elements[i] != QuestionMarkup::RubyClose; --i)
        if (elements[i] == QuestionMarkup::RubyOpen) {
            open = i;
            for (close = last + 1; close < count && elements[close] != QuestionMarkup::RubyClose; ++close) {}
            close = close < count ? close : last;
            break;
        }
    std::u16string shown;
    for (int i = 0; i < count; ++i) {
        if (i == open && last >= 0)
            shown += cColorTagOpenString;
        // The whole target is written at the first placeholder and the others are dropped, so it
        // appears once.
        if (i >= first && i <= last) {
            if (i == first)
                shown += _kanjiChara;
        } else {
            shown += elements[i];
        }
        if (i == close && last >= 0)
            shown += cColorTagCloseString;
    }
    _kanjiSentenceWithColor = std::move(shown);
    _isInit2 = true;
}

void DebugQuestionBody::setAnswerNoRuby()
{
    if (_isSetAnswerNoRuby)
        return;
    // Text and index come from the same parse, so they always match each other.
    QuestionMarkup::PlainSentence plain = QuestionMarkup::AnswerNoRuby(question);
    _answerNoRuby = std::move(plain.text);
    _answerNoRubyKanjiIndex = plain.targetIndex;
    _isSetAnswerNoRuby = true;
}

} // namespace game
