/*
 * Fixes the order of life-cycle calls for objects made in a frame, by a scene builder or while
 * inactive, and around pause, quit and exceptions. Each test sets up its objects or scenes, drives
 * the headless engine, and in most cases compares logged calls with an expected sequence. CallsOf
 * narrows the Journal to one object, while the scene test reads all of it to check the order
 * between objects.
 */
#include "Headless/HeadlessEngine.h"
#include "Scene/SceneManager.h"
#include "engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using enginetest::CallsOf;
using enginetest::Journal;
using enginetest::Recorder;
using ::testing::ElementsAre;

namespace {

class LifeCycleTest : public enginetest::EngineFixture {};

// Returns the Recorder so that a test can hang a hook on it. An onAwake hook is set only inside a
// scene builder, where Awake waits until the builder is done.
Recorder* MakeRecorder(const std::string& name, GameObject* parent = nullptr)
{
    return GameObject::Create(name, parent)->AddComponent<Recorder>();
}

TEST_F(LifeCycleTest, ObjectMadeInAFrameRunsStartBeforeItsFirstUpdateInTheNextFrame)
{
    Recorder* spawner = MakeRecorder("Spawner");
    spawner->onUpdate = [] {
        if (Time::frameCount() == 2)
            MakeRecorder("Late");
    };
    headless.Step(4);
    // Late is made in frame 2 and gets only Awake and OnEnable there. Frames 3 and 4 give it two
    // rounds of updates against Spawner's four.
    EXPECT_THAT(
        CallsOf("Late"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update", "LateUpdate"));
    EXPECT_THAT(CallsOf("Spawner"),
        ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update", "LateUpdate", "Update",
            "LateUpdate", "Update", "LateUpdate"));
}

TEST_F(LifeCycleTest, SceneObjectsAwakeAfterTheBuilderAndTheStartupHookRunsBeforeAnyStart)
{
    SceneManager::RegisterScene("Boot", [](Scene) {
        GameObject* root = GameObject::Create("Root");
        Recorder* controller = root->AddComponent<Recorder>();
        GameObject::Create("Child", root);
        // Child is made after the Recorder is added, yet Awake counts 1 child, because the builder
        // finishes first.
        controller->onAwake = [root] {
            Journal().push_back("children at Awake: " + std::to_string(root->transform().childCount()));
        };
        MakeRecorder("Other");
    });
    SceneManager::sceneLoaded().Add([](Scene scene, LoadSceneMode) { Journal().push_back("loaded " + scene.name()); });
    headless.engine().SetStartupHook([] { Journal().push_back("hook"); });
    headless.Boot("Boot");
    headless.Step();
    // Awake and OnEnable run as a pair for each object, but Start, Update and LateUpdate each go
    // through both objects before the next phase begins.
    EXPECT_THAT(Journal(),
        ElementsAre("Root.Awake", "children at Awake: 1", "Root.OnEnable", "Other.Awake", "Other.OnEnable",
            "loaded Boot", "hook", "Root.Start", "Other.Start", "Root.Update", "Other.Update", "Root.LateUpdate",
            "Other.LateUpdate"));
}

TEST_F(LifeCycleTest, StartupHookRunsOnlyAfterTheFirstSceneLoad)
{
    int hookRuns = 0;
    SceneManager::RegisterScene("A", [](Scene) {});
    headless.engine().SetStartupHook([&hookRuns] { ++hookRuns; });
    headless.Boot("A");
    // Loading the same scene again must leave the hook count at 1.
    SceneManager::LoadSceneAsync("A");
    headless.Step(3);
    EXPECT_EQ(hookRuns, 1);
}

TEST_F(LifeCycleTest, InactiveObjectAwakensWhenFirstActivated)
{
    GameObject* object = GameObject::Create("Sleeper");
    // Switched off before the Recorder is added, so that adding it does not wake it.
    object->SetActive(false);
    object->AddComponent<Recorder>();
    headless.Step();
    EXPECT_TRUE(CallsOf("Sleeper").empty());
    object->SetActive(true);
    headless.Step();
    object->SetActive(false);
    // OnDisable is already in the log without another Step, so SetActive(false) sends it at once.
    EXPECT_THAT(CallsOf("Sleeper"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable"));
}

TEST_F(LifeCycleTest, ParentActivityGovernsChildren)
{
    GameObject* parent = GameObject::Create("Parent");
    Recorder* child = MakeRecorder("Child", parent);
    parent->SetActive(false);
    EXPECT_FALSE(child->gameObject().activeInHierarchy());
    EXPECT_TRUE(child->gameObject().activeSelf());
    headless.Step();
    parent->SetActive(true);
    headless.Step();
    // Awake comes once only, and Start is held back until the first frame in which the child is
    // active, after its second OnEnable.
    EXPECT_THAT(
        CallsOf("Child"), ElementsAre("Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update", "LateUpdate"));
}

TEST_F(LifeCycleTest, DisabledBehaviourGetsAwakeButNoStartOrUpdate)
{
    GameObject* object = GameObject::Create("Off");
    // With the object off, the Recorder can be disabled before it wakes. Activation then brings
    // Awake alone, and the single OnEnable comes from SetEnabled(true).
    object->SetActive(false);
    Recorder* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    object->SetActive(true);
    headless.Step();
    recorder->SetEnabled(true);
    headless.Step();
    EXPECT_THAT(CallsOf("Off"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate"));
}

TEST_F(LifeCycleTest, AppPauseAndQuitReachEnabledBehaviours)
{
    MakeRecorder("App");
    headless.engine().PauseApp(true);
    headless.engine().PauseApp(false);
    headless.engine().Quit();
    // No frame has run, so Start is missing; outside a frame, Quit tears everything down before it
    // returns.
    EXPECT_THAT(CallsOf("App"),
        ElementsAre("Awake", "OnEnable", "OnAppPause(true)", "OnAppPause(false)", "OnApplicationQuit", "OnDisable",
            "OnDestroy"));
}

TEST_F(LifeCycleTest, QuitDuringAFrameWaitsForItsEnd)
{
    MakeRecorder("Quitter")->onUpdate = [this] { headless.engine().Quit(); };
    MakeRecorder("After");
    headless.Step(2);
    EXPECT_TRUE(headless.engine().quitRequested());
    // Quit is asked for in frame 1, before After has its turn. After still gets that frame's
    // Update and LateUpdate, and the second step brings no further Update.
    EXPECT_THAT(CallsOf("After"),
        ElementsAre(
            "Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnApplicationQuit", "OnDisable", "OnDestroy"));
}

TEST(LifeCycleTeardownTest, DestroyingTheEngineWithoutQuitSendsNoQuitMessage)
{
    Journal().clear();
    {
        // The inner scope ends the engine before the check, so OnDisable and OnDestroy come from
        // its destructor.
        HeadlessEngine headless;
        MakeRecorder("Left");
        headless.Step();
    }
    EXPECT_THAT(
        CallsOf("Left"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"));
}

TEST_F(LifeCycleTest, ExceptionInUpdateIsReportedAndTheFrameGoesOn)
{
    std::vector<std::string> reports;
    Debug::logMessageReceived().Add([&reports](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Exception)
            reports.push_back(message);
    });
    // Thrower is made first, so its exception comes before Next's turn in the same walk.
    MakeRecorder("Thrower")->onUpdate = [] { throw std::runtime_error("boom"); };
    MakeRecorder("Next");
    headless.Step();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], ::testing::HasSubstr("boom"));
    EXPECT_THAT(CallsOf("Next"), ::testing::Contains("LateUpdate"));
}

} // namespace
