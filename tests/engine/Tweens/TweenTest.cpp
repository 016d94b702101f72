/*
 * Runs tweens on a headless engine at 0.25 s a frame and checks the values they report, when they
 * complete and what ends them early. A tween is registered through Tween::Value with a target
 * object or an owning behaviour, and it reports nothing until the test steps the engine. The
 * callbacks write to counters and lists held by the fixture or the test, which are compared after
 * stepping. Destroying a target or owner lets one more update through, while stopping or disabling
 * ends the tween at once. The easing curves are checked apart, without an engine.
 */
#include "Tweens/Tween.h"
#include "Core/Behaviour.h"
#include "Core/Ref.h"
#include "Log/Debug.h"
#include "Time/Time.h"
#include "engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

namespace {

class TweenTest : public enginetest::EngineFixture {
protected:
    // The expected values below rest on this frame length: a tween of 1 s takes four updates, one
    // of 0.5 s takes two.
    TweenTest() : EngineFixture(0.25f) {}

    GameObject* target = GameObject::Create("Target");
    std::vector<float> steps;
    int completions = 0;

    // The callbacks capture the fixture, so all tweens made from this spec in one test share the
    // same steps and completions unless the test replaces a callback.
    TweenSpec<float> Linear(float seconds, bool realTime = false)
    {
        return {.from = 0,
            .to = 1,
            .seconds = seconds,
            .realTime = realTime,
            .onUpdate = [this](float v) { steps.push_back(v); },
            .onComplete = [this] { ++completions; }};
    }
};

TEST_F(TweenTest, StepsFromTheNextFrameAndEndsOnTheTargetValueThenCompletes)
{
    Tween::Value(*target, Linear(1));
    // Two frames more than the tween needs, so that an update or a second completion after the end
    // would show up in the results.
    headless.Step(6);
    EXPECT_THAT(steps, Pointwise(FloatNear(1e-6f), {0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, GameTimeTweensStandStillAtTimeScaleZeroWhileRealTimeOnesGoOn)
{
    std::vector<float> real;
    Tween::Value(*target, Linear(1));
    auto spec = Linear(0.5f, true);
    // Only the update callback is replaced; completion still counts in the fixture, which is how
    // the real-time tween gives the single completion expected below.
    spec.onUpdate = [&real](float v) { real.push_back(v); };
    Tween::Value(*target, spec);
    Time::SetTimeScale(0);
    headless.Step(3);
    // A tween on game time is still updated in each frame at scale 0, but its progress stays at 0.
    EXPECT_THAT(steps, Pointwise(FloatNear(1e-6f), {0.0f, 0.0f, 0.0f}));
    EXPECT_THAT(real, Pointwise(FloatNear(1e-6f), {0.5f, 1.0f}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StopByIdNameOrTargetEndsWithoutFurtherCalls)
{
    struct Case {
        const char* what;
        std::function<void(int id, GameObject& target)> stop;
        int stepsUntilGone; // a destroyed target goes at the end of the frame
    };
    const Case cases[] = {
        {"id", [](int id, GameObject&) { Tween::Stop(id); }, 0},
        {"name", [](int, GameObject&) { Tween::StopByName("slide"); }, 0},
        {"target", [](int, GameObject& t) { Tween::Stop(t); }, 0},
        {"target destroyed", [](int, GameObject& t) { Destroy(t); }, 1},
    };
    for (const Case& c : cases) {
        GameObject* owner = GameObject::Create(c.what);
        auto spec = Linear(1);
        spec.name = "slide";
        const int id = Tween::Value(*owner, spec);
        headless.Step();
        c.stop(id, *owner);
        // The steps list is never cleared between cases, so the expectation is relative: what has
        // been reported so far, plus the one update that a destroyed target still lets through in
        // the next frame.
        const std::size_t before = steps.size() + c.stepsUntilGone;
        headless.Step(5);
        EXPECT_EQ(steps.size(), before) << c.what;
        EXPECT_FALSE(Tween::IsRunning(id)) << c.what;
    }
    // Each case ends its tween after one of four updates, so none may report completion.
    EXPECT_EQ(completions, 0);
}

// A behaviour that tweens one of its own fields, as the game's controllers do.
class Fader final : public Behaviour {
public:
    float alpha = 0;
    // Both pointers lead to counters owned by the test, which can still be read after the Fader
    // has been destroyed.
    int* steps = nullptr;
    int* completions = nullptr;

    int Begin(float seconds)
    {
        // Passing the behaviour itself, not its game object, makes it the owner whose enabled
        // state and lifetime end the tween. The callbacks write through this, so no update may
        // come after the Fader is freed.
        return Tween::Value(*this,
            TweenSpec<float> {.from = 0,
                .to = 1,
                .seconds = seconds,
                .onUpdate =
                    [this](float v) {
                        alpha = v;
                        ++*steps;
                    },
                .onComplete = [this] { ++*completions; }});
    }
};

TEST_F(TweenTest, OwnedTweenStopsWhenItsBehaviourIsDisabledOrDestroyedMidTween)
{
    struct Case {
        const char* what;
        std::function<void(Fader& owner, GameObject& parent)> end;
        int stepsUntilGone; // a destroyed owner goes at the end of the frame
    };
    const Case cases[] = {
        {"component destroyed", [](Fader& owner, GameObject&) { Destroy(owner); }, 1},
        {"object destroyed", [](Fader& owner, GameObject&) { Destroy(owner.gameObject()); }, 1},
        {"parent destroyed", [](Fader&, GameObject& parent) { Destroy(parent); }, 1},
        {"disabled", [](Fader& owner, GameObject&) { owner.SetEnabled(false); }, 0},
        {"object deactivated", [](Fader& owner, GameObject&) { owner.gameObject().SetActive(false); }, 0},
        {"parent deactivated", [](Fader&, GameObject& parent) { parent.SetActive(false); }, 0},
    };
    for (const Case& c : cases) {
        int fades = 0;
        GameObject* parent = GameObject::Create("Parent");
        Fader* owner = GameObject::Create(c.what, parent)->AddComponent<Fader>();
        owner->steps = &fades;
        owner->completions = &completions;
        // The raw owner pointer dangles once the Fader is freed; the Ref then gives null, which
        // tells the destroyed cases from the disabled ones below.
        Ref<Fader> handle = owner;
        const int id = owner->Begin(1);
        headless.Step();
        c.end(*owner, *parent);
        headless.Step(6); // the destroyed owner's memory is freed after the first of these frames
        // One update comes from the frame before the end. A destroyed owner adds another in the
        // frame at whose end it goes, so 2 for the destroyed cases and 1 for the others.
        const int expected = 1 + c.stepsUntilGone;
        EXPECT_EQ(fades, expected) << c.what;
        EXPECT_FALSE(Tween::IsRunning(id)) << c.what;
        if (Fader* alive = handle.get()) {
            // Whichever of the three was switched off, all are switched on, so one block serves
            // every case with a surviving owner.
            alive->gameObject().SetActive(true);
            parent->SetActive(true);
            alive->SetEnabled(true);
            headless.Step(6);
            EXPECT_EQ(fades, expected) << c.what << ": not resumed when enabled again";
        }
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, OwnedTweenOfADisabledBehaviourDoesNotStart)
{
    std::vector<std::string> errors;
    // The sink refers to a local vector, so it has to be taken out again before the test returns.
    Debug::SetSink([&errors](LogType, std::string_view line) { errors.emplace_back(line); });
    int fades = 0;
    Fader* owner = target->AddComponent<Fader>();
    owner->steps = &fades;
    owner->completions = &completions;
    owner->SetEnabled(false);
    // An id of 0 means that no tween was started; the refusal also logs exactly one line.
    EXPECT_EQ(owner->Begin(1), 0);
    headless.Step(3);
    EXPECT_EQ(fades, 0);
    EXPECT_EQ(errors.size(), 1u);
    Debug::SetSink(nullptr);
}

TEST_F(TweenTest, VectorAndColourTweensInterpolateEachChannel)
{
    std::vector<Vector2> positions;
    std::vector<Color> colours;
    Tween::Value(*target,
        TweenSpec<Vector2> {
            .from = {0, 0}, .to = {-640, 40}, .seconds = 0.5f, .onUpdate = [&](Vector2 v) { positions.push_back(v); }});
    Tween::Value(*target,
        TweenSpec<Color> {.from = Color::black(), .to = Color(1, 1, 1, 0), .seconds = 0.5f, .onUpdate = [&](Color c) {
                              colours.push_back(c);
                          }});
    // Both tweens count as soon as they are registered, before any frame has run.
    EXPECT_EQ(Tween::Count(*target), 2);
    headless.Step(2);
    EXPECT_THAT(positions, ElementsAre(Vector2(-320, 20), Vector2(-640, 40)));
    // Alpha runs the other way from the colour channels: black is opaque, so it goes 1, 0.5, 0
    // while they go 0, 0.5, 1.
    EXPECT_THAT(colours, ElementsAre(Color(0.5f, 0.5f, 0.5f, 0.5f), Color(1, 1, 1, 0)));
}

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndBendTheRightWay)
{
    struct Case {
        Ease ease;
        float atQuarter;
        float atHalf;
    };
    // The values follow from the formulas. InQuad at a quarter is 0.25 * 0.25 = 0.0625, OutQuad is
    // its mirror 1 - 0.75 * 0.75 = 0.4375, and InOutQuad is 2 * 0.0625 = 0.125. InOut curves pass
    // through 0.5 at the middle.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InSine, 0.0761205f, 0.2928932f},
        {Ease::OutSine, 0.3826834f, 0.7071068f},
        {Ease::InOutSine, 0.1464466f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 0.578125f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::InQuint, 0.0009766f, 0.03125f},
        {Ease::OutQuint, 0.7626953f, 0.96875f},
        {Ease::InOutQuint, 0.015625f, 0.5f},
        {Ease::InExpo, 0.0055243f, 0.03125f},
        {Ease::OutExpo, 0.8232233f, 0.96875f},
        {Ease::InOutExpo, 0.015625f, 0.5f},
    };
    for (const Case& c : cases) {
        // The exponential curves need care at the ends: 2^(10 * (t - 1)) gives about 0.001 at t =
        // 0, where 0 is required here.
        EXPECT_FLOAT_EQ(EaseAt(c.ease, 0), 0) << static_cast<int>(c.ease);
        EXPECT_FLOAT_EQ(EaseAt(c.ease, 1), 1) << static_cast<int>(c.ease);
        EXPECT_NEAR(EaseAt(c.ease, 0.25f), c.atQuarter, 1e-5f) << static_cast<int>(c.ease);
        EXPECT_NEAR(EaseAt(c.ease, 0.5f), c.atHalf, 1e-5f) << static_cast<int>(c.ease);
    }
}

} // namespace
