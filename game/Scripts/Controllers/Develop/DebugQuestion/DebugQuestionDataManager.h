#pragma once
// The ten level files of the dictation questions, write or read, for the developer browser.
#include "Framework/List.h"
#include "Models/DebugQuestion/DebugReadQuestions.h"
#include "Models/DebugQuestion/DebugWriteQuestions.h"

#include <memory>

namespace game {

class DebugQuestionDataManager final {
public:
    enum class EnDebugQuestionType { enDbgQuestionWrite = 0, enDbgQuestionRead = 1 };
    static constexpr int LevelCount = 10;

    void loadDebugWriteQuestion();
    void loadDebugReadQuestion();
    // The level's file (0-based), or null outside the loaded levels.
    std::shared_ptr<DebugWriteQuestions> getDbgWriteQuestionList(int levelIndex) const;
    std::shared_ptr<DebugReadQuestions> getDbgReadQuestionList(int levelIndex) const;
    int dbgWriteQuestionLevelListNum() const { return dbgWriteQuestionListLevelList.Count(); }
    int dbgReadQuestionLevelListNum() const { return dbgReadQuestionListLevelList.Count(); }
    EnDebugQuestionType CurrentDbgQuestionType() const { return currentDbgQuestionType; }

private:
    List<std::shared_ptr<DebugWriteQuestions>> dbgWriteQuestionListLevelList;
    List<int> dbgWriteQuestionNumList;
    List<std::shared_ptr<DebugReadQuestions>> dbgReadQuestionListLevelList;
    List<int> dbgReadQuestionNumList;
    EnDebugQuestionType currentDbgQuestionType = EnDebugQuestionType::enDbgQuestionWrite;
};

} // namespace game
