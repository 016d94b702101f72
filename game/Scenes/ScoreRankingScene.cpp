#include "ScoreRankingScene.h"

#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingStateController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "ScreenFrame.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "UI/VerticalLayoutGroup.h"
#include "Views/Prefabs/NameEntryWindowPrefab.h"
#include "Views/Prefabs/ScoreRankingCellPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {

namespace {

constexpr float CategoryHeight = 84;
constexpr float SwitchWidth = 96;
constexpr float RowGap = 14;
constexpr float BottomButtonWidth = 300;
// The rename window's canvas: above the screen, at most the pen strokes' order so they show on it.
constexpr int PopupSortingOrder = 5;

engine::Button& SwitchKey(engine::GameObject& bar, std::string name, const std::u16string& label, float side)
{
    engine::GameObject& key = *engine::GameObject::Create(std::move(name), &bar);
    engine::RectTransform& rect = key.transform();
    const float x = side < 0 ? 0.0f : 1.0f;
    rect.SetAnchorMin({x, 0});
    rect.SetAnchorMax({x, 1});
    rect.SetPivot({x, 0.5f});
    rect.SetSizeDelta({SwitchWidth, 0});
    return UiLayout::Button(key, label, UiLayout::ButtonStyle::Secondary);
}

void BuildCategoryBar(UiColumn& column, ScoreRankingUIController& ui)
{
    engine::GameObject& bar = column.Row("CategoryBar", CategoryHeight);
    engine::GameObject& title = UiLayout::Fill(bar, "CategoryText");
    ui.categoryText = &UiLayout::Label(title, u"", Theme::TitleFontSize, Theme::Ink);
    ui.categoryText->SetFontStyle(engine::FontStyle::Bold);
    engine::Button& left = SwitchKey(bar, "ChangeCategoryLeft", u"◀", -1);
    engine::Button& right = SwitchKey(bar, "ChangeCategoryRight", u"▶", 1);
    left.onClick.Add(ui, [&ui] { ui.OnClickChangeCategoryButton(false); });
    right.onClick.Add(ui, [&ui] { ui.OnClickChangeCategoryButton(true); });
    ui.changeCategoryButtons = {&left, &right};
}

void BuildList(UiColumn& column, ScoreRankingUIController& ui)
{
    const float height = 5 * ScoreRankingCellPrefab::Height + 4 * RowGap;
    engine::GameObject& list = column.Row("RankingList", height);
    auto& layout = *list.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(RowGap);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    auto& controller = *list.AddComponent<ScoreRankingListController>();
    controller.cellBase = ScoreRankingCellPrefab::Template();
    controller.listParent = &list.transform();
    controller.viewPortRectTran = &list.transform();
    ui.listController = &controller;
}

} // namespace

void ScoreRankingScene::Build(engine::Scene)
{
    ScreenFrame frame("ScoreRankingStateController", u"スコアランキング");
    auto& controller = *frame.controllerObject.AddComponent<ScoreRankingStateController>();
    auto& ui = *frame.content.AddComponent<ScoreRankingUIController>();
    controller.scoreRankingUI = &ui;

    BuildCategoryBar(frame.column, ui);
    frame.column.Space(Theme::Gap);
    BuildList(frame.column, ui);
    frame.column.Space(Theme::Gap + 4);
    ui.returnButton = &frame.BottomButton("ReturnButton", u"戻る", false, BottomButtonWidth);
    ui.returnButton->onClick.Add(controller, [&controller] { controller.OnClickReturnButton(); });
    ui.finishButton = &frame.BottomButton("FinishButton", u"終了", true, BottomButtonWidth);
    ui.finishButton->onClick.Add(controller, [&controller] { controller.OnClickFinishButton(); });

    auto& howTo = *frame.canvas.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = SceneOperatingInstructionController::Pages::ScoreRanking;
    controller.sceneOperatingInstructionController = &howTo;

    engine::GameObject& popupCanvas = *engine::GameObject::Create("NameEntryPopupCanvas");
    UiLayout::ScreenCanvas(popupCanvas, PopupSortingOrder);
    ui.nameEntryWindowPrefab = NameEntryWindowPrefab::Template();
    ui.nameEntryPopupParent = &UiLayout::Fill(popupCanvas, "NameEntryPopupParent").transform();
}

} // namespace game
