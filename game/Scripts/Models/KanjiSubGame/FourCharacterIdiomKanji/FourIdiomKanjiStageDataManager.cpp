/*
 * Serves the difficulty of each question from one flat table, reached by stage and question index.
 * The level climbs from 1 to 4 over the stages. Choices go from 5 to 10 at stage 16, and the time
 * drops from 30 to 20 seconds at stage 26. The lookup checks both indexes before it returns a
 * reference into the table.
 */
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourIdiomKanjiStageDataManager.h"

#include "Framework/ArgumentOutOfRangeException.h"

namespace game {

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. Too many rows would not compile, but missing ones would silently become default rows
// of level 1, 1 blank, 5 choices and 30 seconds. Stage comments count from 1 while lookups count
// from 0. The rows ask for 35, 37, 36 and 42 questions of levels 1 to 4, so with one draw per
// question a run through all stages stays within the 100 idioms of each level.
const std::array<FourIdiomKanjiQuestionListData, FourIdiomKanjiStageQuestionDataList::RowNum>&
FourIdiomKanjiStageQuestionDataList::QuestionDataList()
{
    // {level, blanks, choices, seconds} of questions 1 to 5 of each stage.
    static const std::array<FourIdiomKanjiQuestionListData, RowNum> table {{
        // stage 1
        {1, 1, 5, 30}, {1, 1, 5, 30}, {1, 1, 5, 30}, {1, 1, 5, 30}, {1, 2, 5, 30},
        // stage 2
        {1, 1, 5, 30}, {1, 1, 5, 30}, {1, 1, 5, 30}, {1, 1, 5, 30}, {1, 2, 5, 30},
        // stage 3
        {1, 1, 5, 30}, {1, 1, 5, 30}, {1, 2, 5, 30}, {1, 1, 5, 30}, {1, 2, 5, 30},
        // stage 4
        {1, 1, 5, 30}, {1, 1, 5, 30}, {1, 2, 5, 30}, {1, 1, 5, 30}, {1, 2, 5, 30},
        // stage 5
        {1, 1, 5, 30}, {1, 1, 5, 30}, {1, 2, 5, 30}, {1, 1, 5, 30}, {1, 2, 5, 30},
        // stage 6
        {1, 2, 5, 30}, {1, 1, 5, 30}, {1, 2, 5, 30}, {1, 1, 5, 30}, {1, 2, 5, 30},
        // stage 7
        {1, 2, 5, 30}, {1, 1, 5, 30}, {1, 2, 5, 30}, {1, 1, 5, 30}, {1, 2, 5, 30},
        // stage 8
        {2, 2, 5, 30}, {2, 1, 5, 30}, {2, 2, 5, 30}, {2, 1, 5, 30}, {2, 2, 5, 30},
        // stage 9
        {2, 2, 5, 30}, {2, 1, 5, 30}, {2, 2, 5, 30}, {2, 1, 5, 30}, {2, 2, 5, 30},
        // stage 10
        {2, 2, 5, 30}, {2, 1, 5, 30}, {2, 2, 5, 30}, {2, 1, 5, 30}, {2, 2, 5, 30},
        // stage 11
        {2, 2, 5, 30}, {2, 1, 5, 30}, {2, 2, 5, 30}, {2, 2, 5, 30}, {2, 2, 5, 30},
        // stage 12
        {2, 2, 5, 30}, {2, 1, 5, 30}, {2, 2, 5, 30}, {2, 2, 5, 30}, {2, 2, 5, 30},
        // stage 13
        {2, 2, 5, 30}, {2, 1, 5, 30}, {2, 2, 5, 30}, {2, 2, 5, 30}, {2, 2, 5, 30},
        // stage 14
        {2, 2, 5, 30}, {2, 1, 5, 30}, {2, 2, 5, 30}, {2, 2, 5, 30}, {2, 2, 5, 30},
        // stage 15
        {2, 2, 5, 30}, {2, 1, 5, 30}, {3, 2, 5, 30}, {3, 2, 5, 30}, {3, 2, 5, 30},
        // stage 16
        {3, 1, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {3, 3, 10, 30},
        // stage 17
        {3, 1, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30},
        // stage 18
        {3, 1, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30},
        // stage 19
        {3, 1, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30},
        // stage 20
        {3, 1, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30},
        // stage 21
        {3, 1, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30},
        // stage 22
        {3, 1, 10, 30}, {3, 2, 10, 30}, {3, 2, 10, 30}, {4, 2, 10, 30}, {4, 3, 10, 30},
        // stage 23
        {4, 1, 10, 30}, {4, 2, 10, 30}, {4, 2, 10, 30}, {4, 2, 10, 30}, {4, 3, 10, 30},
        // stage 24
        {4, 3, 10, 30}, {4, 2, 10, 30}, {4, 2, 10, 30}, {4, 2, 10, 30}, {4, 3, 10, 30},
        // stage 25
        {4, 3, 10, 30}, {4, 2, 10, 30}, {4, 2, 10, 30}, {4, 2, 10, 30}, {4, 3, 10, 30},
        // stage 26
        {4, 4, 10, 20}, {4, 2, 10, 20}, {4, 2, 10, 20}, {4, 2, 10, 20}, {4, 4, 10, 20},
        // stage 27
        {4, 4, 10, 20}, {4, 2, 10, 20}, {4, 2, 10, 20}, {4, 2, 10, 20}, {4, 4, 10, 20},
        // stage 28
        {4, 4, 10, 20}, {4, 2, 10, 20}, {4, 2, 10, 20}, {4, 2, 10, 20}, {4, 4, 10, 20},
        // stage 29
        {4, 3, 10, 20}, {4, 3, 10, 20}, {4, 3, 10, 20}, {4, 3, 10, 20}, {4, 3, 10, 20},
        // stage 30
        {4, 4, 10, 20}, {4, 4, 10, 20}, {4, 4, 10, 20}, {4, 4, 10, 20}, {4, 4, 10, 20},
    }};
    return table;
}

const FourIdiomKanjiQuestionListData& FourIdiomKanjiStageDataManager::GetFourIdiomKanjiQuestionDataClass(
    std::int32_t stageNo, std::int32_t questionNo) const
{
    const auto& table = FourIdiomKanjiStageQuestionDataList::QuestionDataList();
    // Stage index 29 with question 4 gives row 149, the last one; stage index 30 with question 0
    // gives 150 and is refused below.
    const std::int32_t row = stageNo * cFourIdiomKanjiStageQuestionNum + questionNo;
    // The question index needs its own limits, because a row inside the table is not enough: stage
    // 0 with question 5 would give row 5, which belongs to the next stage, and stage 1 with
    // question -1 would give row 4 of the stage before.
    if (stageNo < 0 || questionNo < 0 || questionNo >= cFourIdiomKanjiStageQuestionNum ||
        row >= static_cast<std::int32_t>(table.size()))
        throw ArgumentOutOfRangeException("stage table row");
    return table[static_cast<std::size_t>(row)];
}

} // namespace game
