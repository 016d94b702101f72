/*
 * Checks that start-up creates one overlay, that first reaching PopupUIManager creates a second
 * with its own popup container, and that a scene change closes the popups of the first while the
 * second keeps its error window.
 */
#include "Managers/OverlayUIManager.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Core/Object.h"
#include "Managers/PopupUIManager.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using Type = SceneTransitionManager::Scenes::Type;

TEST(OverlayUIManagerTest, StartUpMakesOneOverlayAndTheFirstNetworkPopupASecond)
{
    GameWorld world({Type::Title, Type::Help});
    world.BootToTitle();
    EXPECT_EQ(engine::Object::FindObjectsOfType<OverlayUIManagerFunctions>().size(), 1u);
    // LastInstance only looks, whereas the Instance call below brings the second overlay into
    // being, so this check has to come first.
    EXPECT_EQ(PopupUIManager::LastInstance(), nullptr);

    OverlayPopupContainer& network = PopupUIManager::Instance().F().Popup();
    EXPECT_EQ(engine::Object::FindObjectsOfType<OverlayUIManagerFunctions>().size(), 2u);
    EXPECT_NE(&network, &GameWorld::Popups());

    network.Open<SimplePopupWindow>(network.simplePopupWindowPrefab, OverlayPopupContainer::ErrorLayer)
        ->SetText(u"通信エラー", u"ネットワークに接続できません。");
    // One window is open in each container before the transition, so the differing counts
    // afterwards come from the scene exit.
    GameWorld::Popups().OpenSimple(u"確認", u"");
    GameWorld::Transitions().LoadAsyncAdditive(Type::Help, SceneTransitionManager::TransitionType::Type::Right);
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
    EXPECT_EQ(network.CountErrorWindows(), 1) << "the second overlay's popups survive the scene exit";
}

} // namespace
} // namespace game::test
