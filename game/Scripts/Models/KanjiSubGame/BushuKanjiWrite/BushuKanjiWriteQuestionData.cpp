/*
 * Reads the radical questions and refuses the whole set at the first fault, with a message naming
 * the question or the level. Load runs the same Validate that can be called on questions from
 * elsewhere, so a set that passes has at least one question for each level.
 */
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteQuestionData.h"

#include "Framework/ArgumentException.h"
#include "Framework/ListJson.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteStage.h"
#include "Services/QuestionResource.h"
#include "Text/Utf.h"

#include <array>
#include <string>

namespace game {
namespace {
[[noreturn]] void Refuse(const std::string& what)
{
    throw ArgumentException(std::string("radical writing questions: ") + what);
}
} // namespace

List<BushuKanjiWriteQuestionDataList> BushuKanjiWriteQuestionDataLists::Load()
{
    auto lists = QuestionResource::Load<BushuKanjiWriteQuestionDataLists>(ResourcePath);
    Validate(lists.bushuNameKanjiList);
    return lists.bushuNameKanjiList;
}

void BushuKanjiWriteQuestionDataLists::Validate(const List<BushuKanjiWriteQuestionDataList>& questions)
{
    std::array<int, LevelCount> perLevel {};
    for (int i = 0; i < questions.Count(); ++i) {
        const BushuKanjiWriteQuestionDataList& question = questions[i];
        const std::string name = "question " + std::to_string(i) + " (" + engine::ToUtf8(question.bushuName) + ")";
        // Must stay ahead of the lines below, which use the level minus 1 as an index into
        // perLevel.
        if (question.answerLevel < 1 || question.answerLevel > LevelCount)
            Refuse(name + " has answer level " + std::to_string(question.answerLevel) + ", not 1 to 5");
        // Level 2 covers stage indexes 2 and 3 with three and four cells, so its questions need at
        // least four kanji.
        const int cells = BushuKanjiWriteStage::MaxAnswerNumAtLevelIndex(question.answerLevel - 1);
        if (question.bushuKanjiList.Count() < cells)
            Refuse(name + " accepts " + std::to_string(question.bushuKanjiList.Count()) + " kanji for " +
                std::to_string(cells) + " cells");
        ++perLevel[static_cast<std::size_t>(question.answerLevel - 1)];
    }
    // Possible only after all questions are counted; an empty list is refused here, at level 1.
    for (int level = 0; level < LevelCount; ++level)
        if (perLevel[static_cast<std::size_t>(level)] == 0)
            Refuse("answer level " + std::to_string(level + 1) + " has no question");
}

} // namespace game
