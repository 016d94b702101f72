#pragma once
// The challenge stages of the idiom writing games: per question the idiom level (1 to 4, a quarter
// of the idiom list each) and the number of blanked characters, 5 questions a stage. The
// four-character game follows the idiom fill-in game's 30 stages; the three-character game has 20.
#include <cstdint>

namespace game {

struct IdiomWriteStageRow {
    std::int32_t answerLevel = 1;
    std::int32_t answerMojiNum = 1;
};

class IdiomWriteStageTable final {
public:
    static constexpr std::int32_t QuestionsPerStage = 5;
    static constexpr std::int32_t FourCharacterStageNum = 30;
    static constexpr std::int32_t ThreeCharacterStageNum = 20;

    IdiomWriteStageTable() = delete;

    // Row stageNo x 5 + questionNo (both from 0); an index outside the table throws.
    static IdiomWriteStageRow FourCharacterRow(std::int32_t stageNo, std::int32_t questionNo);
    static IdiomWriteStageRow ThreeCharacterRow(std::int32_t stageNo, std::int32_t questionNo);
};

} // namespace game
