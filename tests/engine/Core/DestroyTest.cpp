/*
 * Pins down deferred destruction: Destroy only marks its target, and the sweep at the end of a
 * frame sends OnDisable and OnDestroy and clears the handles. Recorder components log their calls
 * to the Journal, and CallsOf picks out those of one object. After a Destroy made outside a frame,
 * a Step has to run before its effect can be checked.
 */
#include "Core/Ref.h"
#include "Headless/HeadlessEngine.h"
#include "engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using enginetest::CallsOf;
using enginetest::Journal;
using enginetest::Recorder;
using ::testing::ElementsAre;

namespace {

class DestroyTest : public enginetest::EngineFixture {};

TEST_F(DestroyTest, DestructionWaitsForTheEndOfTheFrameThenHandlesReadNull)
{
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<Recorder>();
    Ref<GameObject> handle = victim;
    Ref<Recorder> component = victim->GetComponent<Recorder>();
    bool aliveAfterCall = false;
    Recorder* killer = GameObject::Create("Killer")->AddComponent<Recorder>();
    killer->onUpdate = [&] {
        if (Time::frameCount() == 2) {
            Destroy(handle.get());
            aliveAfterCall = static_cast<bool>(handle);
        }
    };
    headless.Step(2);
    EXPECT_TRUE(aliveAfterCall);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(component, nullptr);
    // A dead handle compares equal to null, but reaching through it throws.
    EXPECT_THROW(handle->name(), MissingReferenceError);
    // Victim was made before Killer, so its Update in frame 2 has already run; once marked, it
    // gets no LateUpdate in that frame.
    EXPECT_THAT(CallsOf("Victim"),
        ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update", "OnDisable", "OnDestroy"));
}

TEST_F(DestroyTest, DestroyingAParentTakesItsChildrenAndLeavesTheHierarchy)
{
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>();
    Ref<GameObject> childHandle = child;
    GameObject* keeper = GameObject::Create("Keeper");
    parent->transform().SetParent(&keeper->transform());
    Destroy(parent);
    // Marking does not detach: Keeper counts its child until the sweep.
    EXPECT_EQ(keeper->transform().childCount(), 1);
    headless.Step();
    EXPECT_EQ(keeper->transform().childCount(), 0);
    EXPECT_EQ(childHandle, nullptr);
    // Child was marked before its first frame, so Start and Update are missing.
    EXPECT_THAT(CallsOf("Child"), ElementsAre("Awake", "OnEnable", "OnDisable", "OnDestroy"));
}

TEST_F(DestroyTest, DestroyingOneComponentKeepsTheObject)
{
    GameObject* object = GameObject::Create("Host");
    Recorder* recorder = object->AddComponent<Recorder>();
    Destroy(recorder);
    headless.Step();
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(object->IsAlive());
    EXPECT_THAT(CallsOf("Host"), ElementsAre("Awake", "OnEnable", "OnDisable", "OnDestroy"));
}

TEST_F(DestroyTest, DestroyCalledInOnDestroyIsDoneInTheSameSweep)
{
    Ref<GameObject> second = GameObject::Create("Second");
    Recorder* first = GameObject::Create("First")->AddComponent<Recorder>();
    // Marks Second while the sweep is running; a single Step must remove both, so the sweep has to
    // take in late entries.
    first->onDestroy = [second] { Destroy(second.get()); };
    Destroy(first->gameObject());
    headless.Step();
    EXPECT_EQ(second, nullptr);
}

TEST_F(DestroyTest, DestroyTwiceOrOnADeadHandleIsHarmless)
{
    GameObject* object = GameObject::Create("Twice");
    object->AddComponent<Recorder>();
    Ref<GameObject> handle = object;
    Destroy(object);
    // The second mark must not lead to a second OnDisable and OnDestroy.
    Destroy(object);
    headless.Step();
    Destroy(handle.get());
    headless.Step();
    EXPECT_THAT(CallsOf("Twice"), ElementsAre("Awake", "OnEnable", "OnDisable", "OnDestroy"));
}

} // namespace
