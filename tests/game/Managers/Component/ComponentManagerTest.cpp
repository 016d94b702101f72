/*
 * Shows that a component registry makes an object on the first Get for a type and returns that
 * same object for as long as the registry lives. The application registry survives a scene change,
 * while the scene registry is replaced and builds afresh. Creations are counted from captured log
 * lines.
 */
#include "Headless/HeadlessEngine.h"
#include "Log/Debug.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Component/SceneComponentManager.h"
#include "Scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using engine::SceneManager;

struct Service {
    int calls = 0;
};

class ComponentManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Debug::SetSink([this](engine::LogType, std::string_view line) { lines.emplace_back(line); });
        // The scenes have empty builders and must be registered before Boot names one of them.
        for (const char* name : {"Boot", "Title"})
            SceneManager::RegisterScene(name, [](engine::Scene) {});
        headless.Boot("Boot");
    }
    // The sink holds this object's address, so it is removed before the object goes.
    void TearDown() override { engine::Debug::Reset(); }
    int CreationLogs() const
    {
        int count = 0;
        for (const std::string& line : lines)
            count += line.rfind("[ComponentManager] Create new component: ", 0) == 0;
        return count;
    }
    std::vector<std::string> lines;
    engine::HeadlessEngine headless;
};

TEST_F(ComponentManagerTest, CreatesOncePerRegistryLifetime)
{
    auto application = ApplicationComponentManager::Instance().Get<Service>();
    auto scene = SceneComponentManager::Instance().Get<Service>();
    EXPECT_NE(application, scene);
    EXPECT_EQ(ApplicationComponentManager::Instance().Get<Service>(), application);
    EXPECT_EQ(SceneComponentManager::Instance().Get<Service>(), scene);
    EXPECT_EQ(CreationLogs(), 2);

    SceneManager::LoadSceneAsync("Title");
    headless.Step(2);
    EXPECT_EQ(ApplicationComponentManager::Instance().Get<Service>(), application);
    EXPECT_NE(SceneComponentManager::Instance().Get<Service>(), scene);
    // One creation for the application registry and one for each of the two scene registries.
    EXPECT_EQ(CreationLogs(), 3);
}

TEST_F(ComponentManagerTest, AddedObjectIsReturnedWithoutCreating)
{
    ComponentManager registry;
    registry.Initialize();
    auto mine = std::make_shared<Service>();
    registry.Add(mine);
    EXPECT_EQ(registry.Get<Service>(), mine);
    EXPECT_EQ(CreationLogs(), 0);
    // Being first, this line also shows that booting logged nothing before it.
    EXPECT_EQ(lines.front(), "[ComponentManager] Initialize.");
}

} // namespace
} // namespace game
