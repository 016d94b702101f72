/*
 * Loads, unloads and switches scenes, and checks when each takes effect and which objects live
 * through it. Every scene registered in the fixture builds one root named after it with a
 * Recorder, whose engine calls the tests read back with CallsOf. Requests only ask for a change;
 * the engine carries it out at the end of a frame, so the tests step frames before they look. Most
 * tests start with Boot as the active scene.
 */
#include "Scene/SceneManager.h"
#include "Core/Ref.h"
#include "Headless/HeadlessEngine.h"
#include "Routines/Wait.h"
#include "engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using enginetest::CallsOf;
using enginetest::Journal;
using enginetest::Recorder;
using ::testing::ElementsAre;

namespace {

class SceneManagerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        for (const char* name : {"Boot", "Title", "Menu"})
            SceneManager::RegisterScene(
                name, [name](Scene) { GameObject::Create(std::string(name) + "Root")->AddComponent<Recorder>(); });
        headless.Boot("Boot");
    }
};

TEST_F(SceneManagerTest, AsyncLoadFinishesAtTheEndOfTheNextFrameAndCallsBack)
{
    std::vector<std::string> order;
    SceneManager::sceneLoaded().Add([&order](Scene scene, LoadSceneMode) { order.push_back("event " + scene.name()); });
    std::shared_ptr<AsyncOperation> operation;
    headless.Find("BootRoot")->GetComponent<Recorder>()->onUpdate = [&] {
        // The hook runs in every Update, so this keeps it to a single load.
        if (!operation) {
            operation = SceneManager::LoadSceneAsync("Title", LoadSceneMode::Additive);
            operation->OnCompleted([&order](AsyncOperation&) { order.push_back("completed"); });
        }
    };
    headless.Step();
    ASSERT_TRUE(operation);
    // Asked for during the first frame, the load is not done when that frame ends; it finishes
    // with the second. The event for the scene comes before the operation's own callback.
    EXPECT_FALSE(operation->isDone());
    headless.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->succeeded());
    EXPECT_THAT(order, ElementsAre("event Title", "completed"));
}

TEST_F(SceneManagerTest, AdditiveLoadThenUnloadKillsTheScenesObjectsButNotDontDestroyOnLoadOnes)
{
    SceneManager::LoadSceneAsync("Title", LoadSceneMode::Additive);
    headless.Step(2);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    GameObject* persistent = GameObject::Create("Persistent");
    persistent->AddComponent<Recorder>();
    Object::DontDestroyOnLoad(persistent);
    // A Ref, not a plain pointer, since the object is destroyed below and the test then compares
    // it with null.
    Ref<GameObject> titleRoot = headless.Find("TitleRoot");
    ASSERT_TRUE(titleRoot);
    EXPECT_EQ(titleRoot->scene().name(), "Title");

    auto unload = SceneManager::UnloadSceneAsync("Title");
    headless.Step(2);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(titleRoot, nullptr);
    EXPECT_THAT(CallsOf("TitleRoot"), ::testing::IsSupersetOf({"OnDisable", "OnDestroy"}));
    // Without a mode the load replaces what is there, so Boot goes and Menu becomes active; the
    // persistent object stays in a scene of its own.
    SceneManager::LoadSceneAsync("Menu");
    headless.Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(headless.Find("BootRoot"), nullptr);
    ASSERT_NE(headless.Find("Persistent"), nullptr);
    EXPECT_EQ(headless.Find("Persistent")->scene().name(), "DontDestroyOnLoad");
    EXPECT_THAT(CallsOf("Persistent"), ::testing::Not(::testing::Contains("OnDestroy")));
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneMakesAnotherActive)
{
    SceneManager::LoadSceneAsync("Title", LoadSceneMode::Additive);
    headless.Step(2);
    SceneManager::UnloadSceneAsync("Boot");
    headless.Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, NewRootsGoToTheActiveSceneDuringAnAdditiveLoad)
{
    SceneManager::RegisterScene("Next", [](Scene) {
        // The hook is set only after AddComponent has returned, so this works because Awake is
        // held back until later in the load. What the builder makes belongs to the new scene, but
        // what Awake makes goes to the active one, still Boot.
        GameObject::Create("NextRoot")->AddComponent<Recorder>()->onAwake = [] { GameObject::Create("MadeInAwake"); };
    });
    SceneManager::LoadSceneAsync("Next", LoadSceneMode::Additive);
    headless.Step(2);
    EXPECT_EQ(headless.Find("NextRoot")->scene().name(), "Next");
    EXPECT_EQ(headless.Find("MadeInAwake")->scene().name(), "Boot");
}

TEST_F(SceneManagerTest, MovedPersistentObjectDiesWithTheSceneItWasMovedTo)
{
    GameObject* host = GameObject::Create("Host");
    Object::DontDestroyOnLoad(host);
    Ref<GameObject> handle = host;
    SceneManager::LoadSceneAsync("Title");
    headless.Step(2);
    ASSERT_TRUE(handle);
    // Moving the host takes its protection away: it outlived the load of Title, but now belongs to
    // Title and goes when Menu replaces it.
    EXPECT_TRUE(SceneManager::MoveGameObjectToScene(host, SceneManager::GetActiveScene()));
    EXPECT_EQ(host->scene().name(), "Title");
    SceneManager::LoadSceneAsync("Menu");
    headless.Step(2);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(SceneManagerTest, LoadSceneDuringAFrameWaitsForTheEndOfThatFrame)
{
    Recorder* boot = headless.Find("BootRoot")->GetComponent<Recorder>();
    // Runs only once, as the object that carries the hook is gone when the frame is over.
    boot->onUpdate = [] { SceneManager::LoadScene("Title"); };
    headless.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
    // LateUpdate still comes after the Update that asked for the load: the old scene finishes its
    // frame before it is taken down.
    EXPECT_THAT(CallsOf("BootRoot"),
        ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"));
}

// A screen change polls its load each frame; by the time it sees the load done, the new scene's objects
// have had Start (where a screen controller puts its loading hold).
TEST_F(SceneManagerTest, NewScenesObjectsHaveStartedWhenAPollingRoutineSeesTheLoadDone)
{
    class Transition final : public Behaviour {
    public:
        std::vector<std::string> seen;
        Routine Change()
        {
            auto operation = SceneManager::LoadSceneAsync("Title", LoadSceneMode::Additive);
            while (!operation->isDone())
                co_await Wait::NextFrame();
            // The load is done at the end of one frame, and routines resume after Update in the
            // next. By then the new root has had Start and exactly one Update.
            seen = enginetest::CallsOf("TitleRoot");
            co_await Wait::NextFrame();
            SceneManager::UnloadSceneAsync("Boot");
        }
    };
    GameObject* manager = GameObject::Create("Manager");
    // The manager is created in Boot, which its own routine unloads; here it is kept out of that
    // scene, so the routine does not depend on it.
    Object::DontDestroyOnLoad(manager);
    Transition* transition = manager->AddComponent<Transition>();
    transition->StartRoutine(transition->Change());
    // More frames than the load, the poll, the extra wait and the unload need together.
    headless.Step(6);
    EXPECT_THAT(transition->seen, ElementsAre("Awake", "OnEnable", "Start", "Update"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
}

TEST_F(SceneManagerTest, UnknownScenesFailSoftly)
{
    std::vector<std::string> errors;
    Debug::SetSink([&errors](LogType type, std::string_view message) {
        if (type == LogType::Error)
            errors.emplace_back(message);
    });
    auto load = SceneManager::LoadSceneAsync("Nowhere");
    // Menu is registered but not loaded, so unloading it fails as well and gives the second error.
    auto unload = SceneManager::UnloadSceneAsync("Menu");
    // A refused load is done at once, without a frame, so a loop that polls isDone does not hang
    // on it.
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->succeeded());
    EXPECT_FALSE(unload->succeeded());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("Nowhere"));
    headless.Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
}

TEST_F(SceneManagerTest, AnUnregisteredSceneIsUnknownFromThenOn)
{
    SceneManager::UnregisterScene("Menu");
    // Taking away a name that was never registered must do no harm.
    SceneManager::UnregisterScene("Nowhere");
    EXPECT_FALSE(SceneManager::IsRegistered("Menu"));
    EXPECT_TRUE(SceneManager::IsRegistered("Title"));
    // A refused load still returns an operation that can be asked. SetUp registers Menu again for
    // the next test.
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Menu")->succeeded());
}

} // namespace
