/*
 * Checks when a singleton component is created, which scene its host object lands in, and what
 * ends its life, for an application-wide and a per-scene kind. The fixture boots a headless engine
 * with three registered scenes and stores the log lines, so a test can tell a creation from a mere
 * lookup by counting messages. After asking for a scene change or a destruction, tests step the
 * engine before they look at the outcome. Engine references held across the change then read as
 * false if their object is gone.
 */
#include "Framework/ApplicationCustomBehaviour.h"
#include "Framework/SceneCustomBehaviour.h"
#include "Headless/HeadlessEngine.h"
#include "Log/Debug.h"
#include "Scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;

class AppThing final : public ApplicationCustomBehaviour<AppThing> {};
class SceneThing final : public SceneCustomBehaviour<SceneThing> {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink writes into lines through the captured this, so it must not be called once the
        // fixture is gone; TearDown resets the log before that.
        engine::Debug::SetSink([this](engine::LogType, std::string_view line) { lines.emplace_back(line); });
        // The scenes are registered with builders that place nothing, so a singleton found in a
        // test was put there by that test.
        for (const char* name : {"Boot", "Title", "Menu"})
            SceneManager::RegisterScene(name, [](engine::Scene) {});
        headless.Boot("Boot");
    }
    void TearDown() override { engine::Debug::Reset(); }

    void Load(const char* scene, LoadSceneMode mode = LoadSceneMode::Single)
    {
        SceneManager::LoadSceneAsync(scene, mode);
        // The load is only requested above; these two steps let it finish before the caller looks
        // at the scenes.
        headless.Step(2);
    }
    int CreationLogs() const
    {
        int count = 0;
        for (const std::string& line : lines)
            count += line.find("is needed in the scene") != std::string::npos;
        return count;
    }

    std::vector<std::string> lines;
    engine::HeadlessEngine headless;
};

TEST_F(SingletonTest, CreatedOnFirstAccessOnly)
{
    // LastInstance only looks: it gives null and creates nothing, which the zero log count
    // confirms.
    EXPECT_EQ(AppThing::LastInstance(), nullptr);
    EXPECT_EQ(SceneThing::LastInstance(), nullptr);
    EXPECT_EQ(CreationLogs(), 0);

    AppThing& first = AppThing::Instance();
    EXPECT_EQ(&AppThing::Instance(), &first);
    EXPECT_EQ(AppThing::LastInstance(), &first);
    EXPECT_EQ(CreationLogs(), 1);
    // rfind with start position 0 can match only at the beginning, so this is a prefix check.
    EXPECT_EQ(first.gameObject().name().rfind("(singleton/application) game::", 0), 0u);
    EXPECT_EQ(first.gameObject().scene().name(), "DontDestroyOnLoad");
    EXPECT_NE(lines.back().find("[Singleton/Application] An instance of game::"), std::string::npos);
    EXPECT_NE(lines.back().find(" (engine::GameObject)"), std::string::npos);

    SceneThing& scene = SceneThing::Instance();
    EXPECT_EQ(scene.gameObject().name().rfind("(singleton/scene) game::", 0), 0u);
    EXPECT_EQ(scene.gameObject().scene().name(), "Boot");
}

TEST_F(SingletonTest, ApplicationSingletonSurvivesASceneChangeWhileASceneSingletonDiesWithItsScene)
{
    engine::Ref<AppThing> app = &AppThing::Instance();
    engine::Ref<SceneThing> scene = &SceneThing::Instance();
    Load("Title");
    EXPECT_EQ(app.get(), AppThing::LastInstance());
    EXPECT_TRUE(app);
    EXPECT_FALSE(scene);
    EXPECT_EQ(SceneThing::LastInstance(), nullptr);
    EXPECT_EQ(SceneThing::Instance().gameObject().scene().name(), "Title");
}

TEST_F(SingletonTest, SceneSingletonMadeDuringAnAdditiveChangeDiesWithTheOutgoingScene)
{
    Load("Title", LoadSceneMode::Additive); // Boot stays active
    engine::Ref<SceneThing> made = &SceneThing::Instance();
    EXPECT_EQ(made->gameObject().scene().name(), "Boot");
    // Title has to become active first, so that Boot is no longer the active scene when it is
    // unloaded. The singleton stays in Boot, where it was made, and goes with it.
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Title"));
    SceneManager::UnloadSceneAsync("Boot");
    headless.Step(2);
    EXPECT_FALSE(made);
}

TEST_F(SingletonTest, AnExistingComponentIsAdoptedNotMadePersistent)
{
    GameObject* placed = GameObject::Create("Placed");
    AppThing* existing = placed->AddComponent<AppThing>();
    // Instance finds the placed component and returns it without logging a creation. Its host
    // stays in Boot, so the load of Title ends it and the next access makes a persistent one.
    EXPECT_EQ(&AppThing::Instance(), existing);
    EXPECT_EQ(CreationLogs(), 0);
    EXPECT_EQ(placed->scene().name(), "Boot");

    Load("Title");
    AppThing& created = AppThing::Instance();
    EXPECT_NE(created.gameObject().name(), "Placed");
    EXPECT_EQ(created.gameObject().scene().name(), "DontDestroyOnLoad");
}

TEST_F(SingletonTest, DestroyedHostMeansANewInstance)
{
    engine::Ref<AppThing> first = &AppThing::Instance();
    const std::string name = first->gameObject().name();
    engine::Object::Destroy(&first->gameObject());
    headless.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(AppThing::LastInstance(), nullptr);
    AppThing& second = AppThing::Instance();
    EXPECT_EQ(second.gameObject().name(), name);
    EXPECT_EQ(CreationLogs(), 2);
}

TEST_F(SingletonTest, TerminateHandsTheHostToTheActiveScene)
{
    engine::Ref<AppThing> app = &AppThing::Instance();
    app->Terminate();
    // Terminate does not destroy the object at once: it leaves the persistent scene for Boot, and
    // the next single load removes it along with Boot.
    EXPECT_EQ(app->gameObject().scene().name(), "Boot");
    Load("Title");
    EXPECT_FALSE(app);
}

} // namespace
} // namespace game
