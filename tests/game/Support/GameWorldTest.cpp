// The test world and the render-device guard end cleanly, whatever the engine writes to the log while it
// ends and however a test that draws ends.
#include "game/Support/GameWorld.h"

#include "Core/Behaviour.h"
#include "Log/Debug.h"
#include "UI/UISystem.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

namespace game::test {
namespace {

class LastWords final : public engine::Behaviour {
protected:
    void Start() override { engine::Debug::Log("first words"); }
    void OnDestroy() override { engine::Debug::Log("last words"); }
};

TEST(GameWorldTest, LogLineWrittenWhileTheEngineEndsFindsItsSinkAlive)
{
    auto world = std::make_unique<GameWorld>();
    engine::GameObject::Create("Speaker")->AddComponent<LastWords>();
    world->Frames(1);
    EXPECT_EQ(world->CountLines("first words"), 1);
    world.reset(); // the behaviour logs from OnDestroy while the engine ends
}

TEST(GameWorldTest, RenderDeviceGuardUninstallsTheDeviceWhenAnAssertionFails)
{
    GameWorld world;
    EXPECT_FATAL_FAILURE(
        {
            const enginetest::ScopedRenderDevice device({64, 64});
            ASSERT_EQ(engine::UISystem::Device(), nullptr) << "drawing";
        },
        "drawing");
    EXPECT_EQ(engine::UISystem::Device(), nullptr);
    world.Frames(2); // a frame without a device draws nothing and touches no freed one
}

} // namespace
} // namespace game::test
