/*
 * Builds the developer question menu: a title bar and a column of buttons made from one caption
 * table. A button's place in the table decides its height on the screen, its style and the index
 * passed to the menu controller, so the table's order is a contract with that controller. The
 * controllers are created before the buttons because the handlers capture them.
 */
#include "DebugQuestionTopMenuScene.h"

#include "SceneRows.h"
#include "Controllers/Develop/DebugQuestion/DbgQuestionMenuSceneStateController.h"
#include "Controllers/Develop/DebugQuestion/DbgQuestionMenuViewController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

#include <array>
#include <string>

namespace game {
namespace {
using Rows = SceneRows;

constexpr float FirstTop = Rows::HeaderHeight + 48;
constexpr float ButtonHeight = 104;
// Buttons of 104 with 28 between them, so the button at index 2 starts 264 below the first.
constexpr float Pitch = ButtonHeight + 28;
// Captions from this index on are the cross-kanji entries; keep them at the end of the table.
constexpr int CrossKanjiFirst = 2;
constexpr std::array<const char16_t*, 4> Captions {
    u"書き問題を見る", u"読み問題を見る", u"十字漢字クイズ（確認）", u"十字漢字クイズ（10問）"};
} // namespace

void DebugQuestionTopMenuScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    engine::GameObject& holder =
        UiLayout::Fill(layout.gameArea->gameObject(), "DbgQuestionMenuSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *holder.AddComponent<DbgQuestionMenuSceneStateController>();
    auto& menu = *holder.AddComponent<DbgQuestionMenuViewController>();
    screen.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    screen.dbgMenuViewController = &menu;
    // The empty handler makes a tap on the title do nothing.
    Rows::Header(content, u"問題確認", u"戻る", screen, [&screen] { screen.OnClickReturnButton(); }, [] {});
    for (int index = 0; index < static_cast<int>(Captions.size()); ++index) {
        const float top = FirstTop + Pitch * static_cast<float>(index);
        engine::Button& button = Rows::WideButton(content, "QuestionMenuButton" + std::to_string(index), top,
            {Rows::RowWidth, ButtonHeight}, Captions[static_cast<std::size_t>(index)], index == 0);
        // The index is captured by value, as the loop variable is gone by the time of a tap.
        button.onClick.Add(menu, [&menu, index] { menu.OnClickQuestionMenuButton(index); });
        // Buttons 2 and 3 also get a badge and are handed over in pairs, so the controller can
        // treat each button and its badge together.
        if (index >= CrossKanjiFirst)
            menu.crossKanjiButtons.push_back({&button, &Rows::ComingBadge(button.gameObject(), Rows::RowWidth)});
    }
}

} // namespace game
