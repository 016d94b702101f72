#pragma once
// The questions of the cross-kanji puzzle and the draw of a stage's five answer kanji: the two
// resources (refused at load when they break what the puzzle relies on), a swap-shuffled copy of each
// level list dealt out cyclically five at a time from its pick-up index, and the stage table.
#include <cstdint>
#include <memory>
#include <string>

#include "Framework/List.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionData.h"

namespace game {

class CrossKanjiModeResultData;
class CrossKanjiQuestionCondition;

class CrossKanjiQuestionDataManager final {
public:
    static constexpr std::int32_t answerLevelNum = CrossKanjiQuestionValidation::LevelNum;
    static constexpr std::int32_t StageQuestionNum = 5;

    CrossKanjiQuestionDataManager();

    // Reads and checks both resources (the InvalidOperationException for a broken one).
    void loadCrossKanjiQuestionData();
    // Takes resources already read, with the same check (tests, tools).
    void SetQuestionData(CrossKanjiQuestionData questions, CrossKanjiLevelKanjiLists levels);
    // Each level list copied and swap-shuffled; the pick-up indexes to 0.
    void initializeShuffleQuestionList();
    // The five answer kanji of a 0-based stage, from its level's pick-up index on (wrapping at the
    // end); the index moves past them.
    List<std::u16string> createCrossKanjiQuizModeQuestionData(std::int32_t stageNo);

    void setShuffledQuestionKanjiList(const List<std::u16string>& kanjiList, std::int32_t levelIndex);
    const List<std::u16string>& shuffledQuestionKanjiList(std::int32_t levelIndex) const;
    void setShuffledQuestionKanjiIndexList(const List<std::int32_t>& indexList);
    const List<std::int32_t>& shuffledQuestionKanjiIndexList() const { return questionShuffleListIndexList; }

    static std::int32_t crossKanjiQuizModeAllStageNum();
    static std::int32_t crossKanjiQuizModeAnswerLevel(std::int32_t stageNo);
    static std::int32_t crossKanjiQuizModeStageDataDummySelectionNum(std::int32_t stageNo);
    static float crossKanjiQuizModeLimitTime(std::int32_t stageNo);

    void initCrossKanjiQuestionListData(const List<std::u16string>& kanjiList);
    // Every kanji of every level list, level 1 first (the developer browse mode).
    void initCrossKanjiQuestionDebugData();
    const List<std::u16string>& getQuestionKanjiList() const { return questionKanjiList; }
    const std::u16string& getQuestionKanjiString(std::int32_t listIndex) const;
    std::int32_t getQuestionKanjiListDataNum() const { return questionKanjiList.Count(); }

    // The first level index 0-3 whose list holds the kanji, else -1.
    std::int32_t getAnswerLevel(const std::u16string& answerKanji) const;
    std::int32_t getAnswerKanjiLevelListIndex(std::int32_t level, const std::u16string& answerKanji) const;
    // The body of an answer kanji; the argument error for a kanji of no level list.
    const CrossKanjiQuestionBody& getCrossKanjiQuestionBodyData(const std::u16string& answerKanji) const;
    const CrossKanjiQuestionData& Questions() const { return crossKanjiQuestionList; }
    const CrossKanjiLevelKanjiLists& Levels() const { return questionLevelKanjiListData; }

    // The in-play data rebuilt from a saved stage (the paid continue), stored under its key.
    std::shared_ptr<CrossKanjiModeResultData> CrossKanjiQuestionRetryStartData(const CrossKanjiQuestionCondition& condition);
    // The in-play data rebuilt from a saved stage: the stage's level and dummy level from the table,
    // the saved numbers, lists, record and answered entries (their disabled buttons too; saved entries
    // beyond the new list are left out). From the sub-game menu (isMenuResume) the question count is
    // the saved one, and a state saved on the result screen is not resumed mid-stage.
    static std::shared_ptr<CrossKanjiModeResultData> RebuildModeResultData(
        const CrossKanjiQuestionCondition& condition, bool isMenuResume);

private:
    CrossKanjiQuestionData crossKanjiQuestionList;
    CrossKanjiLevelKanjiLists questionLevelKanjiListData;
    List<std::u16string> questionKanjiList;
    List<List<std::u16string>> questionShuffleLevelList;
    List<std::int32_t> questionShuffleListIndexList;
};

} // namespace game
