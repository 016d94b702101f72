// Every sub-game paused and ended on each frame (or every second) of a stage, its result screen and
// the next stage, resumed from the files left and played on to the ranking: each stage counted once,
// no error popup, the resumed screens taking input. One test per game, so they run side by side.
#include "game/Road/PauseSweep.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class PauseSweepTest : public ::testing::TestWithParam<SweepGame> {};

TEST_P(PauseSweepTest, EveryPausePointResumesOneConsistentGame)
{
    PauseSweep sweep(GetParam());
    sweep.Run();
    RecordProperty("pause_points", sweep.PausePoints());
    std::printf("%s: %d pause points (every %d frames)\n", GetParam().name.c_str(), sweep.PausePoints(), GetParam().every);
}

INSTANTIATE_TEST_SUITE_P(SubGames, PauseSweepTest, ::testing::ValuesIn(SweepGames()),
    [](const ::testing::TestParamInfo<SweepGame>& game) { return game.param.name; });

} // namespace
} // namespace game::test
