// The object tree changed while the engine walks it: in Update, from a button handler, and from game
// code that the engine calls outside a frame. The walk goes on over whole lists; loads, unloads and
// destruction wait for the end of the frame.
#include "Core/Ref.h"
#include "Scene/SceneManager.h"
#include "UI/Button.h"
#include "engine/Recorder.h"
#include "engine/ui/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;
using enginetest::CallsOf;
using enginetest::Journal;
using enginetest::Recorder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

Recorder* MakeRecorder(const std::string& name, GameObject* parent = nullptr)
{
    return GameObject::Create(name, parent)->AddComponent<Recorder>();
}

// Counts exact matches. The signed result compares with int constants without a sign mismatch.
long Count(const std::vector<std::string>& calls, const std::string& call)
{
    return std::count(calls.begin(), calls.end(), call);
}

// Runs a hook when the app goes to the background.
class PauseHook final : public Behaviour {
public:
    // May stay empty, in which case the behaviour only logs. It runs when a pause begins, not on
    // resume.
    std::function<void()> onPause;

protected:
    void OnAppPause(bool paused) override
    {
        // Logged before the hook runs, so the Journal keeps the true order of calls whatever the
        // hook does.
        Journal().push_back(name() + (paused ? ".OnAppPause(true)" : ".OnAppPause(false)"));
        if (paused && onPause)
            onPause();
    }
};

class LifeCycleWalkTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        Journal().clear();
        UiFixture::SetUp();
        SceneManager::RegisterScene("Title", [](Scene) { MakeRecorder("TitleRoot"); });
    }
};

TEST_F(LifeCycleWalkTest, TreeChangesInUpdateTakeEffectWhileTheWalkGoesOn)
{
    constexpr int Spawned = 200; // enough to move the list of behaviours while it is walked
    // Made first, so in frame 2 its Update changes the tree before Sibling, Moved and Rescued have
    // had their turn.
    Recorder* changer = MakeRecorder("Changer");
    GameObject* shelf = GameObject::Create("Shelf");
    // Inactive on purpose: an object moved below Shelf is switched off just as by
    // SetActive(false).
    shelf->SetActive(false);
    Recorder* sibling = MakeRecorder("Sibling");
    Recorder* moved = MakeRecorder("Moved");
    GameObject* doomed = GameObject::Create("Doomed");
    Recorder* rescued = MakeRecorder("Rescued", doomed);
    Ref<GameObject> doomedHandle = doomed;
    changer->onUpdate = [&] {
        // Frame 1 gives the objects one normal round, frame 2 changes the tree, and frame 3 shows
        // what is left.
        if (Time::frameCount() != 2)
            return;
        for (int i = 0; i < Spawned; ++i)
            MakeRecorder("Spawn");
        sibling->gameObject().SetActive(false);
        moved->transform().SetParent(&shelf->transform());
        Destroy(doomed);
        // Doomed is only marked so far. Leaving its tree before the sweep is what saves Rescued.
        rescued->transform().SetParent(nullptr);
    };
    headless.Step(3);

    const auto spawn = CallsOf("Spawn");
    EXPECT_EQ(Count(spawn, "Awake"), Spawned);
    // Spawned in frame 2 and first updated in frame 3, the 200 objects make exactly 200 Updates
    // over three frames.
    EXPECT_EQ(Count(spawn, "Update"), Spawned) << "from the next frame on, after Start";
    // Sibling and Moved are off before the walk reaches them in frame 2, so their only Update is
    // that of frame 1.
    EXPECT_THAT(CallsOf("Sibling"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable"));
    EXPECT_THAT(CallsOf("Moved"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable"));
    EXPECT_EQ(doomedHandle, nullptr);
    ASSERT_TRUE(rescued->IsAlive()) << "moved out of the destroyed tree before the end of the frame";
    EXPECT_THAT(CallsOf("Rescued"), Not(Contains("OnDestroy")));
    // Rescued misses no frame: the move to the top level leaves it active, and its turn in frame 2
    // still comes.
    EXPECT_EQ(Count(CallsOf("Rescued"), "Update"), 3);
}

TEST_F(LifeCycleWalkTest, ObjectMovedIntoOrMadeInADestroyedTreeDiesWithIt)
{
    GameObject* doomed = GameObject::Create("Doomed");
    Ref<GameObject> late;
    Ref<GameObject> last;
    // Runs during the sweep and adds a child to an object already being destroyed, so the sweep
    // must catch it too.
    doomed->AddComponent<Recorder>()->onDestroy = [&] { last = GameObject::Create("Last", doomed); };
    Ref<Recorder> joiner = MakeRecorder("Joiner");
    MakeRecorder("Mover")->onUpdate = [&] {
        if (Time::frameCount() != 2)
            return;
        // The reverse of the rescue in the test before: Joiner enters the tree after the mark and
        // dies all the same. What counts is who belongs to the tree at the sweep, not at the
        // Destroy call.
        Destroy(doomed);
        joiner->transform().SetParent(&doomed->transform());
        late = MakeRecorder("Late", doomed)->gameObject();
    };
    headless.Step(3);
    EXPECT_EQ(joiner, nullptr);
    // Joiner was made before Mover, so it had its Update in frame 2, but inside the marked tree it
    // gets no LateUpdate.
    EXPECT_THAT(CallsOf("Joiner"),
        ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update", "OnDisable", "OnDestroy"));
    EXPECT_EQ(late, nullptr);
    // Made and swept within frame 2, so it never reaches Start.
    EXPECT_THAT(CallsOf("Late"), ElementsAre("Awake", "OnEnable", "OnDisable", "OnDestroy"));
    EXPECT_EQ(last, nullptr) << "made by an OnDestroy of the tree";
}

// A button in an additive scene "Menu" whose click handler changes the scenes.
TEST_F(LifeCycleWalkTest, SceneChangedFromAButtonHandlerGoesAtTheEndOfTheFrame)
{
    // framesAfterTheClick is the number of frames still needed once Tap has returned: 1 for the
    // asynchronous unload, 0 for the single load, which is complete by then.
    struct Case {
        const char* what;
        std::function<void()> handler;
        int framesAfterTheClick;
    };
    const Case cases[] = {
        {"unload", [] { SceneManager::UnloadSceneAsync("Menu"); }, 1},
        {"single load", [] { SceneManager::LoadScene("Title"); }, 0},
    };
    for (const Case& c : cases) {
        Journal().clear();
        // Registered anew for each case, because the builder uses that case's handler. The
        // reference c points into the array, which outlives the loop.
        SceneManager::RegisterScene("Menu", [&c](Scene) {
            GameObject* menuCanvas = MakeCanvas("MenuCanvas", 1);
            auto* button = MakeImage("Close", menuCanvas, {0, 0}, {200, 100})->gameObject().AddComponent<Button>();
            // Passing the button as owner ties the handler's life to it, so the handler goes when
            // the scene does.
            button->onClick.Add(*button, c.handler);
            MakeRecorder("MenuRoot", menuCanvas);
            MakeRecorder("MenuLeaf", menuCanvas);
        });
        SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
        Frame();
        Ref<GameObject> leaf = headless.Find("MenuLeaf");
        ASSERT_TRUE(leaf) << c.what;
        // The centre of the canvas, where Close lies.
        Tap({320, 568});
        EXPECT_EQ(SceneManager::GetSceneByName("Menu").isLoaded(), c.framesAfterTheClick > 0) << c.what;
        // Steps no frame at all for the single load.
        Frame(c.framesAfterTheClick);
        EXPECT_EQ(leaf, nullptr) << c.what;
        EXPECT_FALSE(SceneManager::GetSceneByName("Menu").isLoaded()) << c.what;
        const auto calls = CallsOf("MenuLeaf");
        // Guards the iterator arithmetic below, since end() - 4 needs at least four calls.
        ASSERT_GE(calls.size(), 4u) << c.what;
        EXPECT_THAT(
            std::vector(calls.end() - 4, calls.end()), ElementsAre("Update", "LateUpdate", "OnDisable", "OnDestroy"))
            << c.what << ": its last frame ran in full";
    }
    EXPECT_TRUE(SceneManager::GetSceneByName("Title").isLoaded());
}

TEST_F(LifeCycleWalkTest, SceneLoadAskedForOutsideAFrameWaitsForTheEndOfTheNextFrame)
{
    SceneManager::RegisterScene("Boot", [](Scene) {
        auto* first = GameObject::Create("First")->AddComponent<PauseHook>();
        // Asks for the load in the middle of the pause walk. Second must still get its call, so
        // Boot cannot be torn down on the spot.
        first->onPause = [] { SceneManager::LoadScene("Title"); };
        GameObject::Create("Second")->AddComponent<PauseHook>();
    });
    headless.Boot("Boot");
    headless.engine().PauseApp(true);
    EXPECT_THAT(Journal(), ElementsAre("First.OnAppPause(true)", "Second.OnAppPause(true)"));
    EXPECT_TRUE(SceneManager::GetSceneByName("Boot").isLoaded());
    headless.Step();
    EXPECT_FALSE(SceneManager::GetSceneByName("Boot").isLoaded());
    EXPECT_TRUE(SceneManager::GetSceneByName("Title").isLoaded());
}

TEST_F(LifeCycleWalkTest, SceneLoadAskedForInAwakeOfTheFirstSceneLetsItFinishWaking)
{
    SceneManager::RegisterScene("Boot", [](Scene) {
        // Loader wakes before Later, so a load carried out at once would remove Later before its
        // own Awake.
        MakeRecorder("Loader")->onAwake = [] { SceneManager::LoadScene("Title"); };
        MakeRecorder("Later");
    });
    headless.Boot("Boot");
    EXPECT_THAT(CallsOf("Later"), ElementsAre("Awake", "OnEnable"));
    headless.Step();
    EXPECT_TRUE(SceneManager::GetSceneByName("Title").isLoaded());
    // Later even gets one full frame before the switch at that frame's end takes it away.
    EXPECT_THAT(
        CallsOf("Later"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"));
}

} // namespace
