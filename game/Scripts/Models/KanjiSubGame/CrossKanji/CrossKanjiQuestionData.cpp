/*
 * Gives checked access to the question bodies and level lists, and validates that the two
 * resources agree. Check walks the level lists in order and expects the questions in exactly that
 * sequence, so a kanji's running position is also its question index. The accessors report a bad
 * index as ArgumentException, while a mismatch between the resources raises
 * InvalidOperationException through Refuse.
 */
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionData.h"

#include "Framework/ArgumentException.h"
#include "Framework/InvalidOperationException.h"
#include "Text/Utf.h"

#include <set>
#include <string>

namespace game {
namespace {
[[noreturn]] void Refuse(const std::string& what)
{
    throw InvalidOperationException("cross-kanji question resources: " + what);
}

std::string Utf8(const std::u16string& text) { return engine::ToUtf8(text); }
} // namespace

const CrossKanjiQuestionBody& CrossKanjiQuestionData::getCrossKanjiQuestionBodyData(std::int32_t questionIndex) const
{
    // A null slot inside the list is refused in the same way as an index outside it, so the
    // dereference below has an object.
    if (questionIndex < 0 || questionIndex >= crossKanjiQuestion.Count() || !crossKanjiQuestion[questionIndex])
        throw ArgumentException("cross-kanji question index out of range: " + std::to_string(questionIndex));
    return *crossKanjiQuestion[questionIndex];
}

const CrossKanjiLevelKanjiList& CrossKanjiLevelKanjiLists::getQuestionLevelKanjiList(std::int32_t levelIndex) const
{
    if (levelIndex < 0 || levelIndex >= crossKanjiLevelKanjiList.Count() || !crossKanjiLevelKanjiList[levelIndex])
        throw ArgumentException("cross-kanji level index out of range: " + std::to_string(levelIndex));
    return *crossKanjiLevelKanjiList[levelIndex];
}

// Stops at the first mismatch. Levels past LevelNum are still matched against the questions, but
// no minimum size is asked of them.
void CrossKanjiQuestionValidation::Check(const CrossKanjiQuestionData& questions, const CrossKanjiLevelKanjiLists& levels)
{
    if (levels.getQuestionLevelNum() < LevelNum)
        Refuse("fewer than " + std::to_string(LevelNum) + " level lists");
    std::set<std::u16string> seen;
    std::int32_t position = 0;
    for (std::int32_t level = 0; level < levels.getQuestionLevelNum(); ++level) {
        const List<std::u16string>& kanji = levels.getQuestionLevelKanjiList(level).getAnswerKanjiList();
        if (level < LevelNum && kanji.Count() < MinLevelKanji)
            Refuse("level " + std::to_string(level + 1) + " has fewer than " + std::to_string(MinLevelKanji) + " kanji");
        for (const std::u16string& answer : kanji) {
            // One set serves all levels, so a kanji repeated within a single list is refused here
            // too.
            if (!seen.insert(answer).second)
                Refuse(Utf8(answer) + " stands in two level lists");
            // Tested before the lookup, so that running out of questions is reported with the
            // kanji and level concerned rather than as a bad index.
            if (position >= questions.getQuestionDataNum())
                Refuse("no question for " + Utf8(answer) + " of level " + std::to_string(level + 1));
            const CrossKanjiQuestionBody& body = questions.getCrossKanjiQuestionBodyData(position);
            // Levels count from 0 here and from 1 in the question body. If level 0 holds 30 kanji,
            // the first kanji of level 1 must be question 30 with AnswerLevel 2.
            if (body.AnswerKanji() != answer || body.AnswerLevel() != level + 1)
                Refuse("question " + std::to_string(position) + " is " + Utf8(body.AnswerKanji()) + " where the level lists put " +
                    Utf8(answer) + " of level " + std::to_string(level + 1));
            if (body.PrefixKanji().Count() < MinNeighbours || body.PostfixKanji().Count() < MinNeighbours)
                Refuse(Utf8(answer) + " has fewer than two kanji before or after it");
            ++position;
        }
    }
    // position cannot exceed the question count, as each step passed the test above, so a
    // difference means surplus questions: 120 questions for 118 kanji reports 2.
    if (position != questions.getQuestionDataNum())
        Refuse(std::to_string(questions.getQuestionDataNum() - position) + " questions without a level-list kanji");
}

} // namespace game
