/*
 * Reads the ten numbered files of one question kind into a list indexed by level, with a parallel
 * list of question counts. Both kinds go through the same template but keep their own lists, so
 * loading one leaves the other as it was. A level can be fetched only after its kind has been
 * loaded.
 */
#include "Controllers/Develop/DebugQuestion/DebugQuestionDataManager.h"

#include "Framework/GameLog.h"
#include "Services/QuestionResource.h"
#include "Text/Utf.h"

#include <string>

namespace game {
namespace {

// File numbers start at 1 and list indexes at 0, so kanji_write_question_1 ends up at index 0 and
// kanji_write_question_10 at index 9.
template <class Questions>
void LoadLevels(const std::string& path, const char16_t* logHead, List<std::shared_ptr<Questions>>& levels,
    List<int>& counts)
{
    // Emptied first, so a repeated load replaces the levels rather than appending ten more.
    levels.Clear();
    counts.Clear();
    for (int level = 1; level <= DebugQuestionDataManager::LevelCount; ++level) {
        const std::string file = path + std::to_string(level);
        auto questions = std::make_shared<Questions>(QuestionResource::Load<Questions>(file));
        GameLog::Log(u"{0}{1} / DataNum:{2}", logHead, engine::ToUtf16(file), questions->getDbgQuestionListDataNum());
        // Taken before the pointer is moved into the list below, after which it may be null.
        counts.Add(questions->getDbgQuestionListDataNum());
        levels.Add(std::move(questions));
    }
}

template <class Questions>
std::shared_ptr<Questions> LevelOf(const List<std::shared_ptr<Questions>>& levels, int levelIndex)
{
    return levelIndex >= 0 && levelIndex < levels.Count() ? levels[levelIndex] : nullptr;
}

} // namespace

void DebugQuestionDataManager::loadDebugWriteQuestion()
{
    currentDbgQuestionType = EnDebugQuestionType::enDbgQuestionWrite;
    LoadLevels("Json/kakitori/kanji_write_question_", u"LoadWriteQuestion:", dbgWriteQuestionListLevelList,
        dbgWriteQuestionNumList);
}

void DebugQuestionDataManager::loadDebugReadQuestion()
{
    currentDbgQuestionType = EnDebugQuestionType::enDbgQuestionRead;
    LoadLevels("Json/kakitori/kanji_read_question_", u"LoadReadQuestion:", dbgReadQuestionListLevelList,
        dbgReadQuestionNumList);
}

std::shared_ptr<DebugWriteQuestions> DebugQuestionDataManager::getDbgWriteQuestionList(int levelIndex) const
{
    return LevelOf(dbgWriteQuestionListLevelList, levelIndex);
}

std::shared_ptr<DebugReadQuestions> DebugQuestionDataManager::getDbgReadQuestionList(int levelIndex) const
{
    return LevelOf(dbgReadQuestionListLevelList, levelIndex);
}

} // namespace game
