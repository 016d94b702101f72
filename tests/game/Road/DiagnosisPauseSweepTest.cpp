// The total test paused and ended at one frame after another of its play (the questions, the recall, the
// result and the way to the score ranking), started again on the same data folder, resumed from the
// dictation menu and played on: whatever the frame, the test is counted once and the game goes on.
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"
#include "Core/GameObject.h"
#include "Data/File/DictationQuestion/UserTotalQuestionResults.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Entities/User/UserData2.h"
#include "Framework/GameRandom.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Scene/Scene.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "Time/WallClock.h"
#include "game/Road/Road.h"
#include "game/Road/TotalTestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using State = WriteQuestionUIController::State;

constexpr int Shards = 48; // ctest entries, run in parallel
constexpr int FrameStride = 2; // every second frame

// What one test leaves in the player's data.
struct Tally {
    // The defaulted == compares each field, so a paused play must match the reference in coins,
    // miles and popups as well as in the test's own counts.
    int diagnoses = 0;
    int questions = 0;
    int rights = 0;
    int rankingRows = 0;
    int coin = 0;
    int mile = 0;
    int errorPopups = 0;
    bool operator==(const Tally&) const = default;
};

// gtest finds this by argument lookup and prints the fields by name when two tallies differ.
std::ostream& operator<<(std::ostream& out, const Tally& t)
{
    return out << "diagnoses " << t.diagnoses << ", questions " << t.questions << ", rights " << t.rights
               << ", ranking rows " << t.rankingRows << ", coin " << t.coin << ", mile " << t.mile
               << ", error popups " << t.errorPopups;
}

int ErrorPopups(Road& road)
{
    const auto& lines = road.world().log();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("[GlobalErrorHandleManager] handle error") != std::string::npos;
    }));
}

// Reads the counts through the services of the running program, so call it after StartProgram and
// before EndProgram.
Tally TallyOf(Road& road)
{
    auto& components = ApplicationComponentManager::Instance();
    const auto status = components.Get<ReadWriteQuestionService>()->LoadUserDictationQuestionStatus();
    const auto rows = components.Get<UserTotalQuestionResults>()->SelectAllOrderByDescendingPoint();
    const auto& user = *UserDataManager::Instance().UserData();
    return {status->DiagnoseCount(), status->TotalizerQuestionCount(), status->TotalizerRightAnswerCount(),
        rows->Count(), user.Coin(), user.Mile(), ErrorPopups(road)};
}

// The same draws on every run, so that a frame number names the same moment of the play.
void SeedDraws()
{
    // The engine sits behind a shared pointer, so copies of the lambda go on drawing from one
    // sequence instead of each restarting its own.
    auto generator = std::make_shared<std::mt19937>(20260510);
    GameRandom::SetGenerator([generator](int min, int max) {
        // The upper bound is exclusive: (0, 5) draws 0 to 4. An empty range gives min without
        // using up a draw, as the distribution needs its lower bound not above its upper one.
        return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(*generator);
    });
}

struct Play {
    Tally tally;
    int firstFrame = 0; // the question screen holds the test
    int lastFrame = 0; // the score ranking is shown
};

class DiagnosisPauseTest : public ::testing::Test {
protected:
    void SetUp() override { engine::WallClock::SetFixed(RoadMorning()); }
    // Generator and clock are set for the whole process, so both are handed back or the next test
    // would inherit them.
    void TearDown() override
    {
        GameRandom::SetGenerator(nullptr);
        engine::WallClock::Reset();
    }

    static Play PlayThrough()
    {
        SeedDraws();
        Road road;
        road.StartProgram();
        TotalTestDriver driver(road);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A stuck play still returns its tally.
        EXPECT_TRUE(driver.PlayToEnd()) << "stuck at frame " << driver.Frame();
        return {TallyOf(road), driver.QuestionFrame(), driver.Frame()};
    }

    // Plays to the frame, pauses and ends the program there, starts it again and plays on.
    static Tally PlayPausedAt(int pauseFrame)
    {
        // With >= the moment also holds if the counter has already gone past the wanted frame.
        return PlayPausedWhen([pauseFrame](const TotalTestDriver& driver) { return driver.Frame() >= pauseFrame; });
    }

    // The same, paused at the first frame where the moment has come.
    static Tally PlayPausedWhen(const std::function<bool(const TotalTestDriver&)>& moment)
    {
        // Seeded before the start as in PlayThrough, so the play up to the pause draws what the
        // reference drew. The restart below does not seed again; the generator goes on from where
        // it stood.
        SeedDraws();
        Road road;
        road.StartProgram();
        TotalTestDriver before(road);
        // The moment is asked before each step and once more after the loop, so it must only look
        // and change nothing. Done() ends the loop for a moment that is never reached, which the
        // check below then reports.
        while (!moment(before) && !before.Done())
            before.Step();
        EXPECT_TRUE(moment(before)) << "the moment never came";
        // The pause has to reach the program while it still runs; the restarted one can resume
        // only from what was saved by then.
        road.world().headless.engine().PauseApp(true);
        // Counted before the program ends and added to the tally at the end, so a popup on either
        // side of the restart makes the tally differ from the reference.
        const int errorsBefore = ErrorPopups(road);
        road.EndProgram();
        road.StartProgram();
        TotalTestDriver after(road, true);
        EXPECT_TRUE(after.PlayToEnd()) << "the resumed game is stuck " << after.Frame() << " frames on";
        EXPECT_FALSE(after.Lost()) << "no resume was offered";
        Tally tally = TallyOf(road);
        tally.errorPopups += errorsBefore;
        return tally;
    }
};

class DiagnosisPauseSweepTest : public DiagnosisPauseTest, public ::testing::WithParamInterface<int> {};

template <class T>
T* Screen()
{
    return engine::Object::FindObjectOfType<T>();
}

bool Sliding() { return GameWorld::Transitions().IsTransition(); }
bool ActiveIs(Scenes::Type scene) { return GameWorld::Transitions().isActiveScene(scene); }
// A scene can be loaded while another is still the active one, so this looks for a screen whose
// own scene has the name and has finished loading. Together with ActiveIs on the old scene it
// marks the time when the new one lies ready under the slide.
bool LoadedIs(Scenes::Type scene)
{
    for (const SceneStateController* screen : engine::Object::FindObjectsOfType<SceneStateController>())
        if (screen->gameObject().scene().name() == Scenes::Name(scene) && screen->FinishLoading())
            return true;
    return false;
}

State QuestionState()
{
    // Without a screen or its condition the answer is QuestionSetting, a state that none of the
    // moments below waits for.
    const auto* screen = Screen<WriteQuestionUIController>();
    return screen && screen->Condition() ? screen->Condition()->currenState : State::QuestionSetting;
}

// The moments where a pause once saved a file that resumed a frozen or a doubly counted test.
TEST_F(DiagnosisPauseTest, PausesAtTheHandOversResumeOneTestCountedOnce)
{
    const Tally reference = PlayThrough().tally;
    const auto judging = [](const TotalTestDriver&) {
        const auto* screen = Screen<WriteQuestionUIController>();
        // JudgeView can only come from an existing screen, so the pointer is not null once the
        // left side holds.
        return QuestionState() == State::JudgeView && !screen->maruImageObject->activeSelf();
    };
    const auto markShown = [](const TotalTestDriver&) {
        const auto* screen = Screen<WriteQuestionUIController>();
        return QuestionState() == State::JudgeView && screen->maruImageObject->activeSelf();
    };
    const auto toRecall = [](const TotalTestDriver&) { return QuestionState() == State::GotoResult && Sliding(); };
    const auto recallTaken = [](const TotalTestDriver&) {
        return ActiveIs(Scenes::Type::WriteQuestion) && LoadedIs(Scenes::Type::RememberQuestion);
    };
    const auto toResult = [](const TotalTestDriver& driver) {
        // RememberQuestion is active both for the memory display before the questions and for the
        // recall after them. The question frame, negative until the question screen has come,
        // tells the two apart.
        return driver.QuestionFrame() >= 0 && ActiveIs(Scenes::Type::RememberQuestion) && Sliding();
    };
    const auto resultTaken = [](const TotalTestDriver&) {
        return ActiveIs(Scenes::Type::RememberQuestion) && LoadedIs(Scenes::Type::WriteQuestionResult);
    };
    const auto toRanking = [](const TotalTestDriver&) { // the next button has ended the test
        return ActiveIs(Scenes::Type::WriteQuestionResult) &&
            !ApplicationMemoryStorageManager::Instance().Exists(Keys::Question::DICTATION_QUESTION_CONDITION);
    };
    const std::vector<std::pair<const char*, std::function<bool(const TotalTestDriver&)>>> moments {
        {"a right answer before its mark", judging}, {"a right answer's mark", markShown},
        {"the slide to the recall", toRecall}, {"the recall loaded under the slide", recallTaken},
        {"the slide to the result", toResult}, {"the result loaded under the slide", resultTaken},
        {"the way to the ranking", toRanking}};
    for (const auto& [name, moment] : moments)
        EXPECT_EQ(PlayPausedWhen(moment), reference) << "paused at " << name;
}

TEST_P(DiagnosisPauseSweepTest, APauseAtAnyFrameResumesOneTestCountedOnce)
{
    const Play reference = PlayThrough();
    // The reference is held to fixed numbers first; otherwise a play that goes wrong the same way
    // with and without a pause would pass the comparison below.
    ASSERT_EQ(reference.tally.diagnoses, 1);
    ASSERT_EQ(reference.tally.questions, 16);
    ASSERT_EQ(reference.tally.rights, 15) << "one question watched and passed";
    ASSERT_EQ(reference.tally.rankingRows, 1);
    ASSERT_EQ(reference.tally.errorPopups, 0);
    ASSERT_GT(reference.firstFrame, 0);
    const int stride = FrameStride * SweepStrideFactor();
    int swept = 0;
    // The shards interleave. With a stride of 2 and a first frame of 100, shard 0 pauses at 100,
    // 196, 292 and shard 1 at 102, 198, 294, as 48 * 2 = 96 frames lie between two points of one
    // shard. A shard whose start lies past the last frame sweeps nothing and passes, which the
    // printed count shows.
    for (int frame = reference.firstFrame + GetParam() * stride; frame <= reference.lastFrame;
         frame += Shards * stride) {
        EXPECT_EQ(PlayPausedAt(frame), reference.tally) << "paused at frame " << frame;
        ++swept;
    }
    std::printf("frames %d to %d, %d pause points in this shard\n", reference.firstFrame, reference.lastFrame, swept);
}

// The range must run over the same Shards as the step of the loop, or frames would be left out or
// swept twice.
INSTANTIATE_TEST_SUITE_P(Shards, DiagnosisPauseSweepTest, ::testing::Range(0, Shards));

} // namespace
} // namespace game::test
