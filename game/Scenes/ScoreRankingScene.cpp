/*
 * Assembles the score ranking screen in code: it takes the common frame with a banner, puts the
 * state controller on the frame's controller object and the UI controller on its content, then
 * fills the frame's column. Rows follow the order of the column calls, so moving a call moves its
 * row. The helpers store widget addresses in the UI controller, and clicks come back through
 * lambdas that hold the controllers by reference, so those components must outlive the click
 * handlers.
 */
#include "ScoreRankingScene.h"

#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingStateController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "SceneRows.h"
#include "ScreenFrame.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/Prefabs/NameEntryWindowPrefab.h"
#include "Views/Prefabs/ScoreRankingCellPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {

namespace {

constexpr float CategoryHeight = 84;
constexpr float SwitchWidth = 96;
constexpr float BottomButtonWidth = 300;
// The rename window's canvas: above the screen, at most the pen strokes' order so they show on it.
constexpr int PopupSortingOrder = 5;

void BuildCategoryBar(UiColumn& column, ScoreRankingUIController& ui)
{
    engine::GameObject& bar = column.Row("CategoryBar", CategoryHeight);
    engine::GameObject& title = UiLayout::Fill(bar, "CategoryText");
    ui.categoryText = &UiLayout::Label(title, u"", Theme::TitleFontSize, Theme::Ink);
    ui.categoryText->SetFontStyle(engine::FontStyle::Bold);
    engine::Button& left = SceneRows::SideKey(bar, "ChangeCategoryLeft", u"◀", false, SwitchWidth);
    engine::Button& right = SceneRows::SideKey(bar, "ChangeCategoryRight", u"▶", true, SwitchWidth);
    left.onClick.Add(ui, [&ui] { ui.OnClickChangeCategoryButton(false); });
    right.onClick.Add(ui, [&ui] { ui.OnClickChangeCategoryButton(true); });
    // Left comes first, in step with the false and true that the two handlers pass.
    ui.changeCategoryButtons = {&left, &right};
}

void BuildList(UiColumn& column, ScoreRankingUIController& ui)
{
    engine::GameObject& list = column.Row("RankingList", ScoreRankingCellPrefab::ListHeight);
    // The list controller sits on the row object itself, so the cell prefab's set-up and the UI
    // controller both work on that one object.
    auto& controller = *list.AddComponent<ScoreRankingListController>();
    ScoreRankingCellPrefab::SetUpList(list, controller);
    ui.listController = &controller;
}

} // namespace

void ScoreRankingScene::Build(engine::Scene)
{
    ScreenFrame frame = ScreenFrame::WithBanner("ScoreRankingStateController", u"スコアランキング");
    auto& controller = *frame.controllerObject.AddComponent<ScoreRankingStateController>();
    controller.customAreaLayout = frame.layout;
    auto& ui = *frame.content.AddComponent<ScoreRankingUIController>();
    controller.scoreRankingUI = &ui;

    BuildCategoryBar(frame.column, ui);
    frame.column.Space(Theme::Gap);
    BuildList(frame.column, ui);
    frame.column.Space(Theme::Gap + 4);
    // BottomButton puts both buttons in one shared row, centred and equally wide. They therefore
    // cover each other, and only one of them can be of use at a time.
    ui.returnButton = &frame.BottomButton("ReturnButton", u"戻る", false, BottomButtonWidth);
    ui.returnButton->onClick.Add(controller, [&controller] { controller.OnClickReturnButton(); });
    ui.finishButton = &frame.BottomButton("FinishButton", u"終了", true, BottomButtonWidth);
    ui.finishButton->onClick.Add(controller, [&controller] { controller.OnClickFinishButton(); });

    auto& howTo = *frame.canvas.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = SceneOperatingInstructionController::Pages::ScoreRanking;
    controller.sceneOperatingInstructionController = &howTo;

    // A root object of its own, outside the frame's canvas, so the sorting order applies to the
    // window alone.
    engine::GameObject& popupCanvas = *engine::GameObject::Create("NameEntryPopupCanvas");
    UiLayout::ScreenCanvas(popupCanvas, PopupSortingOrder);
    ui.nameEntryWindowPrefab = NameEntryWindowPrefab::Template();
    ui.nameEntryPopupParent = &UiLayout::Fill(popupCanvas, "NameEntryPopupParent").transform();
}

} // namespace game
