/*
 * Builds the help screen as a header with a page area below it, all inside the game area of the
 * custom layout. The state controller and the UI controller sit on the same holder and are linked
 * here by plain pointers, and both receive the layout.
 */
#include "HelpScene.h"

#include "SceneRows.h"
#include "Controllers/Help/HelpStateController.h"
#include "Controllers/Help/HelpUIController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Scene/Scene.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {

void HelpScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    engine::GameObject& holder = UiLayout::Fill(layout.gameArea->gameObject(), "HelpStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *holder.AddComponent<HelpStateController>();
    auto& ui = *holder.AddComponent<HelpUIController>();
    screen.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    screen.customAreaLayout = &layout;
    screen.uiController = &ui;
    ui.customAreaLayout = &layout;
    // The last callback is empty, so a tap on the title does nothing here.
    SceneRows::Header(content, u"ヘルプ", u"戻る", screen, [&screen] { screen.OnClickReturnButton(); }, [] {});

    engine::GameObject& view = UiLayout::Fill(content, "ViewRect");
    // The negative offset lowers the top edge by the header's height, which keeps the page from
    // covering the return button.
    view.transform().SetOffsetMax({0, -SceneRows::HeaderHeight});
    UiLayout::Backdrop(view, "PageGround", Theme::Paper);
    ui.viewRect = &view.transform();
}

} // namespace game
