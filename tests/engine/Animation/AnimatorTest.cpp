/*
 * Drives an Animator both by direct Advance calls and by headless frames, and reads the outcome
 * from the target's local scale, the current state's name and the shared Journal. Clips carry
 * curves and events, a state pairs a clip with the state that follows it, and a trigger names the
 * state to jump to. StampSpy sits on the animated object and logs the clip events it is sent.
 */
#include "engine/UiFixture.h"

#include "Animation/Animator.h"
#include "Animation/IAnimationEventHandler.h"
#include "Time/Time.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using enginetest::Journal;

namespace {

class StampSpy : public Behaviour, public IAnimationEventHandler {
public:
    void OnAnimationEvent(const std::string& functionName) override { Journal().push_back(functionName); }
};

class AnimatorTest : public uitest::UiFixture {};

TEST_F(AnimatorTest, ClipsKeyPropertiesFireEventsAndFollowTriggers)
{
    GameObject* stamp = MakeRect("Stamp", canvasObject, {0, 0}, {100, 100});
    stamp->AddComponent<StampSpy>();
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto push = std::make_shared<AnimationClip>("Push", 0.5f);
    push->AddCurve({{0, 3}, {0.25f, 1}, {0.5f, 1}},
        [](GameObject& target, float scale) { target.transform().SetLocalScale(Vector3(scale, scale, 1)); });
    push->AddEvent(0.25f, "OnStampAnimatorPushStamp");
    auto* animator = stamp->AddComponent<Animator>();
    animator->AddState(idle);
    animator->AddState(push, "Idle");
    animator->AddTrigger("Run", "Push");
    EXPECT_EQ(animator->currentState(), "Idle");

    animator->SetTrigger("Run");
    EXPECT_EQ(animator->currentState(), "Push");
    EXPECT_FLOAT_EQ(stamp->transform().localScale().x, 3);
    // Halfway between the keys 3 at 0 s and 1 at 0.25 s the scale is 2, and the event at 0.25 s is
    // still ahead.
    animator->Advance(0.125f);
    EXPECT_FLOAT_EQ(stamp->transform().localScale().x, 2);
    EXPECT_TRUE(Journal().empty());
    animator->Advance(0.125f);
    EXPECT_EQ(Journal(), std::vector<std::string> {"OnStampAnimatorPushStamp"});
    // 0.25 + 0.3 = 0.55 s runs past the 0.5 s clip, so Idle takes over; the event does not fire
    // again.
    animator->Advance(0.3f);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(AnimatorTest, GameTimeDrivesTheAnimatorUnlessItRunsOnRealTime)
{
    GameObject* object = MakeRect("Blink", canvasObject, {0, 0}, {10, 10});
    auto blink = std::make_shared<AnimationClip>("Blink", 1.0f);
    blink->AddCurve(
        {{0, 0}, {1, 1}}, [](GameObject& target, float x) { target.transform().SetLocalScale(Vector3(x, 1, 1)); });
    auto* animator = object->AddComponent<Animator>();
    animator->AddState(blink);
    // At scale 0 game time stands still, so the curve stays on its first key.
    Time::SetTimeScale(0);
    headless.RunForRealtime(0.5f);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0);
    animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    headless.RunForRealtime(0.5f);
    // Half a second into a 1 s ramp from 0 to 1; the tolerance leaves room for time moving in
    // whole frames.
    EXPECT_NEAR(object->transform().localScale().x, 0.5f, 0.02f);
    Time::SetTimeScale(1);
}

} // namespace
