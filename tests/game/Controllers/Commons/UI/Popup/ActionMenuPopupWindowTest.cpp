/*
 * Checks the action menu's sliding panel, the callbacks of its buttons and the changing of its
 * texts. Each test gets a fresh menu with two items and a cancel button, built from the template
 * under the title's Canvas. The slides take game time, so the tests run the world for fractions of
 * a second between calls.
 */
#include "Controllers/Commons/UI/Popup/ActionMenuPopupWindow.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/Prefabs/ActionMenuPopupWindowPrefab.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class ActionMenuPopupWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        world.BootToTitle();
        engine::GameObject* root =
            engine::Object::Instantiate(ActionMenuPopupWindowPrefab::Template({u"ヒント", u"パス"}, u"キャンセル"),
                engine::GameObject::Find("Canvas"));
        menu = root->GetComponent<ActionMenuPopupWindow>();
        world.Frames(1);
    }

    // The panel is closed at minus its own height and fully open at 0.
    float PanelY() const { return menu->menuButtonLayoutRectTransform->anchoredPosition().y; }
    float PanelHeight() const { return menu->menuButtonLayoutRectTransform->rect().height; }

    GameWorld world;
    ActionMenuPopupWindow* menu = nullptr;
};

TEST_F(ActionMenuPopupWindowTest, SlidesUpAndDownAndIsOpenOnlyOnceASlideHasEnded)
{
    // With a height of 0 the open and the closed position would be the same, and the checks below
    // would prove nothing.
    ASSERT_GT(PanelHeight(), 0);
    EXPECT_FLOAT_EQ(PanelY(), -PanelHeight());
    menu->OpenActionMenu();
    // After 0.1 seconds the slide is under way and the menu does not count as open yet; 0.3
    // seconds in total take it past the end.
    world.Run(0.1f);
    EXPECT_FALSE(menu->isMenuOpen());
    EXPECT_GT(PanelY(), -PanelHeight());
    world.Run(0.2f);
    EXPECT_TRUE(menu->isMenuOpen());
    EXPECT_FLOAT_EQ(PanelY(), 0);

    int closed = 0;
    menu->SetMenuDidClosedCallback([&] { ++closed; });
    // Opening a menu that is already open must not hold up the close that follows at once, nor add
    // a second callback.
    menu->OpenActionMenu();
    menu->StartMenuClose();
    world.Run(0.3f);
    EXPECT_FALSE(menu->isMenuOpen());
    EXPECT_FLOAT_EQ(PanelY(), -PanelHeight());
    EXPECT_EQ(closed, 1);
    menu->StartMenuClose();
    world.Run(0.3f);
    EXPECT_EQ(closed, 1) << "closing a closed menu does nothing";
}

TEST_F(ActionMenuPopupWindowTest, ButtonsReportTheirIndexAndTextsChangeOnlyInRange)
{
    // -1 is no button's index, so a callback that never ran cannot pass for a choice.
    int picked = -1;
    int cancelled = 0;
    menu->SetMenuItemButtonAction([&](int index) { picked = index; });
    menu->SetMenuCancelButtonAction([&] { ++cancelled; });
    menu->actionMenuButtons[1]->Press();
    menu->transform().Find("MenuButtonLayoutView/CancelButton")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(cancelled, 1);

    menu->ChangeActionMenuButtonText(0, u"答えを見る");
    // The menu has the indices 0 and 1, so 5 is ignored and the other texts stay as they are.
    menu->ChangeActionMenuButtonText(5, u"範囲外");
    menu->ChangeActionMenuCancelButtonText(u"閉じる");
    EXPECT_EQ(menu->actionMenuButtonTitles[0]->text(), u"答えを見る");
    EXPECT_EQ(menu->actionMenuButtonTitles[1]->text(), u"パス");
    EXPECT_EQ(menu->actionMenuCancelButtonText->text(), u"閉じる");
}

} // namespace
} // namespace game::test
