/*
 * Runs coroutines on a behaviour and checks in which frame, and at which point of it, each wait
 * lets them go on. A routine writes to its runner's log as it passes each point, and the tests
 * step the headless engine and compare the log. Frames are 0.1 seconds long, so waits in seconds
 * turn into whole numbers of steps. The later tests cover the ways a routine ends: stopped,
 * orphaned, failed or refused.
 */
#include "Core/Behaviour.h"
#include "Core/Ref.h"
#include "Log/Debug.h"
#include "Routines/Wait.h"
#include "Time/Time.h"
#include "engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Runner final : public Behaviour {
public:
    std::vector<std::string> log;
    bool flag = false;
    static inline int ticks = 0; // counts outside the owner, so a dead owner's routine would show

    Routine Steps()
    {
        log.push_back("begin");
        co_await Wait::NextFrame();
        log.push_back("frame " + std::to_string(Time::frameCount()));
        co_await Wait::EndOfFrame();
        log.push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    Routine GameWait(float seconds)
    {
        co_await Wait::Seconds(seconds);
        log.push_back("game");
    }
    Routine RealWait(float seconds)
    {
        co_await Wait::RealSeconds(seconds);
        log.push_back("real");
    }
    Routine Inner()
    {
        log.push_back("inner begin");
        co_await Wait::NextFrame();
        log.push_back("inner end");
    }
    Routine Outer()
    {
        co_await Inner();
        log.push_back("outer after inner");
    }
    // Needs the flag to go up and then down; each wait asks its condition anew, so the flag can be
    // set from outside between steps.
    Routine UntilFlag()
    {
        co_await Wait::Until([this] { return flag; });
        log.push_back("until");
        co_await Wait::While([this] { return flag; });
        log.push_back("while");
    }
    // Ticks before it waits, so starting it already counts one and each frame adds one more.
    Routine Forever()
    {
        for (;;) {
            ++ticks;
            log.push_back("tick");
            co_await Wait::NextFrame();
        }
    }
    // Waits first, so the exception comes up while a frame runs and not inside StartRoutine.
    Routine Throwing()
    {
        co_await Wait::NextFrame();
        throw std::runtime_error("routine failed");
    }
    Routine Catching()
    {
        try {
            co_await Throwing();
        } catch (const std::runtime_error& error) {
            log.push_back(error.what());
        }
    }
    Routine AwaitHandle(RoutineHandle other)
    {
        co_await other;
        log.push_back("other done at " + std::to_string(Time::frameCount()));
    }
};

class RoutineTest : public enginetest::EngineFixture {
protected:
    RoutineTest() : EngineFixture(0.1f) {}

    // Member initialisers run after the base constructor, so the fixture's base part exists before
    // this object is created.
    Runner* runner = GameObject::Create("Runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenAfterUpdateAndAtEndOfFrame)
{
    runner->StartRoutine(runner->Steps());
    EXPECT_THAT(runner->log, ElementsAre("begin"));
    // Both waits end within frame 1; the two further steps show that nothing is left to run.
    headless.Step(3);
    EXPECT_THAT(runner->log, ElementsAre("begin", "frame 1", "end of frame 1"));
}

TEST_F(RoutineTest, EndOfFrameWaitFollowsLayoutAndRender)
{
    headless.engine().AddFrameSystem(FrameStage::LayoutAndRender, [this] { runner->log.push_back("render"); });
    runner->StartRoutine(runner->Steps());
    headless.Step(2);
    // The last entry is the render of frame 2, when the routine is already over.
    EXPECT_THAT(runner->log, ElementsAre("begin", "frame 1", "render", "end of frame 1", "render"));
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsGoOn)
{
    runner->StartRoutine(runner->GameWait(0.5f));
    runner->StartRoutine(runner->RealWait(0.5f));
    Time::SetTimeScale(0);
    // Ten steps make one second of real time, enough for the real wait of 0.5, while the game
    // clock stands at 0.
    headless.Step(10);
    EXPECT_THAT(runner->log, ElementsAre("real"));
    Time::SetTimeScale(1);
    // Four steps bring the game clock to 0.4, just short of 0.5; the fifth step below completes
    // the wait.
    headless.Step(4);
    EXPECT_THAT(runner->log, ElementsAre("real"));
    headless.Step(1);
    EXPECT_THAT(runner->log, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, NestedRoutineRunsInPlaceAndTheOuterGoesOnWhenItEnds)
{
    runner->StartRoutine(runner->Outer());
    EXPECT_THAT(runner->log, ElementsAre("inner begin"));
    headless.Step();
    // The outer routine goes on in the same frame in which the inner one ends, without losing a
    // frame.
    EXPECT_THAT(runner->log, ElementsAre("inner begin", "inner end", "outer after inner"));
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutinesEnd)
{
    RoutineHandle slow = runner->StartRoutine(runner->GameWait(0.3f));
    runner->StartRoutine(runner->AwaitHandle(slow));
    headless.Step(5);
    // A wait of 0.3 seconds ends in frame 3, and the routine waiting on the handle follows in that
    // same frame.
    EXPECT_THAT(runner->log, ElementsAre("game", "other done at 3"));
}

TEST_F(RoutineTest, UntilAndWhileAreCheckedEachFrame)
{
    runner->StartRoutine(runner->UntilFlag());
    headless.Step(3);
    EXPECT_TRUE(runner->log.empty());
    runner->flag = true;
    headless.Step(3);
    // While the flag stays true the second wait holds, however many frames pass.
    EXPECT_THAT(runner->log, ElementsAre("until"));
    runner->flag = false;
    headless.Step();
    EXPECT_THAT(runner->log, ElementsAre("until", "while"));
}

TEST_F(RoutineTest, StopByHandleAndStopAll)
{
    RoutineHandle handle = runner->StartRoutine(runner->Forever());
    EXPECT_TRUE(handle.IsRunning());
    headless.Step(2);
    runner->StopRoutine(handle);
    headless.Step(2);
    EXPECT_FALSE(handle.IsRunning());
    // A stopped routine's handle still converts to true; it says that a routine was started, not
    // that it runs.
    EXPECT_TRUE(static_cast<bool>(handle));
    // One tick at the start and one for each of two frames; the two frames after the stop add
    // none.
    EXPECT_EQ(runner->log.size(), 3u);
    runner->StartRoutine(runner->Forever());
    runner->StopAllRoutines();
    headless.Step(2);
    // The second routine ticks once on starting and is stopped before any frame, so 3 becomes 4.
    EXPECT_EQ(runner->log.size(), 4u);
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwnerAndNeverResume)
{
    struct Case {
        const char* what;
        std::function<void(Runner&)> end;
        int ticksBeforeGone; // a destroyed owner goes at the end of the frame
    };
    const Case cases[] = {
        {"destroyed", [](Runner& r) { Destroy(r.gameObject()); }, 1},
        {"object deactivated", [](Runner& r) { r.gameObject().SetActive(false); }, 0},
        {"behaviour disabled", [](Runner& r) { r.SetEnabled(false); }, 0},
    };
    for (const Case& c : cases) {
        // The Ref turns empty when its object is destroyed, which the check further down relies
        // on.
        Ref<Runner> owner = GameObject::Create(c.what)->AddComponent<Runner>();
        RoutineHandle handle = owner->StartRoutine(owner->Forever());
        headless.Step();
        c.end(*owner);
        // Destroy takes effect at the end of the frame, so that routine still ticks once in the
        // next step; the other two stop at once.
        const int ticksBefore = Runner::ticks + c.ticksBeforeGone;
        headless.Step();
        EXPECT_FALSE(handle.IsRunning()) << c.what;
        // An owner that is still there is switched on again, to show that its routine was ended
        // and not merely paused.
        if (owner) {
            owner->gameObject().SetActive(true);
            owner->SetEnabled(true);
        }
        headless.Step(2);
        EXPECT_EQ(Runner::ticks, ticksBefore) << c.what;
    }
}

TEST_F(RoutineTest, ExceptionsEndTheRoutineAndCanBeCaughtByTheAwaitingOne)
{
    std::vector<std::string> reports;
    Debug::logMessageReceived().Add([&reports](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Exception)
            reports.push_back(message);
    });
    RoutineHandle failing = runner->StartRoutine(runner->Throwing());
    runner->StartRoutine(runner->Catching());
    headless.Step(2);
    EXPECT_FALSE(failing.IsRunning());
    // Throwing runs twice, but only the one nobody awaited is reported; the other exception is
    // caught in Catching.
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_THAT(runner->log, ElementsAre("routine failed"));
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerIsRefused)
{
    runner->gameObject().SetActive(false);
    RoutineHandle handle = runner->StartRoutine(runner->Forever());
    EXPECT_FALSE(handle);
    // Not even the first tick is there: calling Forever() only makes the routine, and
    // StartRoutine, which refuses here, would run it to its first wait.
    EXPECT_TRUE(runner->log.empty());
}

} // namespace
