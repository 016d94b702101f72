/*
 * Tests the overlap events of RectTrigger objects and the keyframe clips played by an Animator.
 * Spy components write the calls they receive to one shared log, which also keeps their order, so
 * both fixtures clear it before a test. The trigger test moves an object and runs a frame to get
 * its events, while the animator tests either step a clip by hand with Advance or let the headless
 * clock drive it.
 */
#include "UiFixture.h"

#include "Animation/Animator.h"
#include "Animation/IAnimationEventHandler.h"
#include "Time/Time.h"
#include "UI/ITriggerHandler.h"
#include "UI/RectTrigger.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A function-local static, because the spies are created through AddComponent and are handed no
// log of their own. It outlives the tests, so entries stay until cleared.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

class TriggerSpy : public Behaviour, public ITriggerHandler {
public:
    void OnTriggerEnter2D(RectTrigger& other) override { Log().push_back(name() + " enter " + other.name()); }
    void OnTriggerExit2D(RectTrigger& other) override { Log().push_back(name() + " exit " + other.name()); }
};

class TriggerTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Log().clear();
    }
    GameObject* Cell(const std::string& name, Vector2 position)
    {
        GameObject* cell = MakeRect(name, canvasObject, position, {100, 100});
        cell->AddComponent<RectTrigger>();
        return cell;
    }
};

TEST_F(TriggerTest, DraggedObjectHearsEnterBeforeExitWhenMovingAcrossCells)
{
    Cell("QuestionMask_2", {0, 0});
    Cell("QuestionMask_3", {100, 0});
    GameObject* button = Cell("Button", {-200, 0});
    // Just the button carries a spy, so the log shows its side of each overlap and not the cells'
    // side.
    button->AddComponent<TriggerSpy>();
    Frame();
    EXPECT_TRUE(Log().empty());

    // The cells span -50 to 50 and 50 to 150. At -60 the button spans -110 to -10 and enters the
    // first; at 20 it reaches 70 and enters the second; at 60 it still touches both; at 120 it
    // starts at 70 and has left the first; at 250 it is clear of both.
    const float path[] = {-60, 20, 60, 120, 250};
    for (float x : path) {
        button->transform().SetAnchoredPosition({x, 0});
        Frame();
    }
    EXPECT_EQ(Log(),
        (std::vector<std::string> {"Button enter QuestionMask_2", "Button enter QuestionMask_3",
            "Button exit QuestionMask_2", "Button exit QuestionMask_3"}));

    Log().clear();
    // Here the button covers 50 to 150, exactly the second cell, and merely shares the edge at 50
    // with the first. A shared edge is no overlap, so the first cell logs nothing.
    button->transform().SetAnchoredPosition({100, 0});
    Frame();
    // Switching a trigger off during an overlap must still end it with an exit on the next frame.
    button->GetComponent<RectTrigger>()->SetEnabled(false);
    Frame();
    EXPECT_EQ(Log(), (std::vector<std::string> {"Button enter QuestionMask_3", "Button exit QuestionMask_3"}));
}

class StampSpy : public Behaviour, public IAnimationEventHandler {
public:
    void OnAnimationEvent(const std::string& functionName) override { Log().push_back(functionName); }
};

class AnimatorTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Log().clear();
    }
};

TEST_F(AnimatorTest, ClipsKeyPropertiesFireEventsAndFollowTriggers)
{
    GameObject* stamp = MakeRect("Stamp", canvasObject, {0, 0}, {100, 100});
    stamp->AddComponent<StampSpy>();
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto push = std::make_shared<AnimationClip>("Push", 0.5f);
    // Keys are time and value: the scale falls from 3 to 1 in the first quarter second, then
    // holds. The callback applies the sampled value to the object.
    push->AddCurve({{0, 3}, {0.25f, 1}, {0.5f, 1}},
        [](GameObject& target, float scale) { target.transform().SetLocalScale(Vector3(scale, scale, 1)); });
    push->AddEvent(0.25f, "OnStampAnimatorPushStamp");
    auto* animator = stamp->AddComponent<Animator>();
    animator->AddState(idle);
    // The second argument names the state that follows when Push ends.
    animator->AddState(push, "Idle");
    animator->AddTrigger("Run", "Push");
    EXPECT_EQ(animator->currentState(), "Idle");

    // The trigger acts at once and samples the clip at time 0, so the scale is 3 before any
    // Advance.
    animator->SetTrigger("Run");
    EXPECT_EQ(animator->currentState(), "Push");
    EXPECT_FLOAT_EQ(stamp->transform().localScale().x, 3);
    // Halfway between the keys at 0 and 0.25 the value is 3 + (1 - 3) * 0.5 = 2.
    animator->Advance(0.125f);
    EXPECT_FLOAT_EQ(stamp->transform().localScale().x, 2);
    EXPECT_TRUE(Log().empty());
    // The clip now stands exactly on the event's time, which is enough to fire it.
    animator->Advance(0.125f);
    EXPECT_EQ(Log(), std::vector<std::string> {"OnStampAnimatorPushStamp"});
    // 0.25 + 0.3 passes the clip's end at 0.5, so Idle takes over and the event does not fire
    // again.
    animator->Advance(0.3f);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(Log().size(), 1u);
}

TEST_F(AnimatorTest, GameTimeDrivesTheAnimatorUnlessItRunsOnRealTime)
{
    GameObject* object = MakeRect("Blink", canvasObject, {0, 0}, {10, 10});
    auto blink = std::make_shared<AnimationClip>("Blink", 1.0f);
    blink->AddCurve(
        {{0, 0}, {1, 1}}, [](GameObject& target, float x) { target.transform().SetLocalScale(Vector3(x, 1, 1)); });
    auto* animator = object->AddComponent<Animator>();
    animator->AddState(blink);
    Time::SetTimeScale(0);
    headless.RunForRealtime(0.5f);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0);
    // The frozen half second is not caught up: the clip goes on from 0, so another half second
    // gives 0.5 rather than 1. The tolerance allows for whole frame steps.
    animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    headless.RunForRealtime(0.5f);
    EXPECT_NEAR(object->transform().localScale().x, 0.5f, 0.02f);
    // The time scale is global and would otherwise stay at 0 for later tests.
    Time::SetTimeScale(1);
}

} // namespace
