/*
 * Two constant tables hold each challenge stage as one line of five question levels and five blank
 * counts, and a shared lookup turns a stage and question number into one row. Both public
 * functions differ only in the table they pass, so the range check and its exception are the same
 * for both games. Nothing here changes at run time, and rows are returned by value.
 */
#include "Models/KanjiSubGame/IdiomWrite/IdiomWriteStageTable.h"

#include "Framework/ArgumentOutOfRangeException.h"

#include <array>

namespace game {
namespace {
using Blanks = std::array<std::int32_t, IdiomWriteStageTable::QuestionsPerStage>;

// One stage: the level of each question and the blanks of each question.
struct StageLine {
    // Runs parallel to blanks: the same position in both arrays describes the same question.
    Blanks levels;
    Blanks blanks;
};

// Spells out five values, so it has to grow with QuestionsPerStage; array elements left out would
// become 0, which is no valid level.
constexpr Blanks Same(std::int32_t value) { return {value, value, value, value, value}; }

// Levels rise from 1 to 4, and two stages mix neighbours: index 14 has levels 2, 2, 3, 3, 3 and
// index 21 has 3, 3, 3, 4, 4. Too many lines fail to compile, but a missing one would silently
// become a stage of zeros.
constexpr std::array<StageLine, IdiomWriteStageTable::FourCharacterStageNum> FourCharacterStages {{
    {Same(1), {1, 1, 1, 1, 2}}, {Same(1), {1, 1, 1, 1, 2}},
    {Same(1), {1, 1, 2, 1, 2}}, {Same(1), {1, 1, 2, 1, 2}}, {Same(1), {1, 1, 2, 1, 2}},
    {Same(1), {2, 1, 2, 1, 2}}, {Same(1), {2, 1, 2, 1, 2}},
    {Same(2), {2, 1, 2, 1, 2}}, {Same(2), {2, 1, 2, 1, 2}}, {Same(2), {2, 1, 2, 1, 2}},
    {Same(2), {2, 1, 2, 2, 2}}, {Same(2), {2, 1, 2, 2, 2}}, {Same(2), {2, 1, 2, 2, 2}}, {Same(2), {2, 1, 2, 2, 2}},
    {{2, 2, 3, 3, 3}, {2, 1, 2, 2, 2}},
    {Same(3), {1, 2, 2, 2, 3}}, {Same(3), {1, 2, 2, 2, 2}}, {Same(3), {1, 2, 2, 2, 2}},
    {Same(3), {1, 2, 2, 2, 2}}, {Same(3), {1, 2, 2, 2, 2}}, {Same(3), {1, 2, 2, 2, 2}},
    {{3, 3, 3, 4, 4}, {1, 2, 2, 2, 3}},
    {Same(4), {1, 2, 2, 2, 3}}, {Same(4), {3, 2, 2, 2, 3}}, {Same(4), {3, 2, 2, 2, 3}},
    {Same(4), {4, 2, 2, 2, 4}}, {Same(4), {4, 2, 2, 2, 4}}, {Same(4), {4, 2, 2, 2, 4}},
    {Same(4), Same(3)}, {Same(4), Same(4)},
}};

// Each level lasts five stages here, with no mixed stage between them.
constexpr std::array<StageLine, IdiomWriteStageTable::ThreeCharacterStageNum> ThreeCharacterStages {{
    {Same(1), {1, 1, 1, 1, 2}}, {Same(1), {1, 1, 1, 1, 2}},
    {Same(1), {1, 1, 2, 1, 2}}, {Same(1), {1, 1, 2, 1, 2}}, {Same(1), {1, 1, 2, 1, 2}},
    {Same(2), {2, 1, 2, 1, 2}}, {Same(2), {2, 1, 2, 1, 2}}, {Same(2), {2, 1, 2, 1, 2}},
    {Same(2), {2, 1, 2, 1, 2}}, {Same(2), {2, 1, 2, 1, 2}},
    {Same(3), {2, 1, 2, 2, 2}}, {Same(3), {2, 1, 2, 2, 2}}, {Same(3), {2, 1, 2, 2, 2}},
    {Same(3), {2, 1, 2, 2, 2}}, {Same(3), {2, 1, 2, 2, 2}},
    {Same(4), {1, 2, 2, 2, 3}}, {Same(4), {1, 2, 2, 2, 3}}, {Same(4), {1, 2, 2, 2, 3}},
    {Same(4), {1, 2, 2, 2, 3}}, {Same(4), {1, 2, 2, 2, 3}},
}};

template <std::size_t N>
IdiomWriteStageRow RowOf(const std::array<StageLine, N>& stages, std::int32_t stageNo, std::int32_t questionNo)
{
    // N comes from the table passed in, so stage index 20 is valid for four characters but throws
    // for three. The sign is tested before the cast to an unsigned type.
    if (stageNo < 0 || static_cast<std::size_t>(stageNo) >= N || questionNo < 0 ||
        questionNo >= IdiomWriteStageTable::QuestionsPerStage)
        throw ArgumentOutOfRangeException("stageNo");
    const StageLine& line = stages[static_cast<std::size_t>(stageNo)];
    const auto at = static_cast<std::size_t>(questionNo);
    // For example, four-character stage index 14 with question 2 gives level 3 and 2 blanks.
    return {line.levels[at], line.blanks[at]};
}
} // namespace

IdiomWriteStageRow IdiomWriteStageTable::FourCharacterRow(std::int32_t stageNo, std::int32_t questionNo)
{
    return RowOf(FourCharacterStages, stageNo, questionNo);
}

IdiomWriteStageRow IdiomWriteStageTable::ThreeCharacterRow(std::int32_t stageNo, std::int32_t questionNo)
{
    return RowOf(ThreeCharacterStages, stageNo, questionNo);
}

} // namespace game
