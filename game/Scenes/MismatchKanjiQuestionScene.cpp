/*
 * Lays out a puzzle screen with a timer, a comment line, a row of answer slots and a square grid
 * of tappable cells, all stacked by offsets from the top. One view component is the meeting point:
 * the builders store the texts, slots, cells and overlays they create in it, and the taps go back
 * to its methods. Build therefore creates the view before any of the parts, and gives it to the
 * state controller once they are in place.
 */
#include "MismatchKanjiQuestionScene.h"

#include "ChoiceQuizScene.h"
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionSceneStateController.h"
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchSelectionController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "Services/KanjiSubGame/MismatchKanjiStart.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
using Self = MismatchKanjiQuestionScene;
using View = MismatchKanjiQuestionViewController;

constexpr float GaugeTop = ChoiceQuizScene::HeaderHeight + 16;
// From here down each top is derived from the one above plus its height, so a change to one height
// moves what lies below it.
constexpr float CommentTop = GaugeTop + ChoiceQuizScene::TimerRowsHeight + 8;
constexpr float CommentHeight = 44;
constexpr float SlotTop = CommentTop + CommentHeight + 4;
constexpr float SlotSize = 76;
constexpr float GridTop = SlotTop + SlotSize + 24;
constexpr float CellGap = 8;
// Five cells of 112 and four gaps of 8 make 592. The grid is square, so this is its height as
// well.
constexpr float GridWidth = Self::GridSide * Self::CellSize + (Self::GridSide - 1) * CellGap;
constexpr engine::Color Sheet {1, 1, 1, 1};
constexpr engine::Color Veil {1, 1, 1, 0.35f};

void BuildComment(engine::GameObject& content, View& view)
{
    engine::GameObject& row = ChoiceQuizScene::TopRow(content, "QuestionComment", CommentTop, 600, CommentHeight);
    view.questionCommentText = &UiLayout::Label(row, u"", Theme::BodyFontSize, Theme::Ink);
}

// Adds the slots from left to right. The position in answerTextItemList matches the controller's
// index as long as the list starts empty and this order is kept.
void BuildSlots(engine::GameObject& content, View& view)
{
    constexpr float pitch = SlotSize + 12;
    engine::GameObject& row = ChoiceQuizScene::TopRow(content, "AnswerSlots", SlotTop, pitch * Self::SlotCount, SlotSize);
    for (int i = 0; i < Self::SlotCount; ++i) {
        // Centres the row on zero: with a pitch of 88 the five slots land at -176, -88, 0, 88 and
        // 176.
        const float x = (static_cast<float>(i) - (Self::SlotCount - 1) / 2.0f) * pitch;
        engine::GameObject& slot = UiLayout::Centred(row, "AnswerSlot" + std::to_string(i), {SlotSize, SlotSize}, {x, 0});
        UiLayout::Panel(slot, Sheet).SetRaycastTarget(false);
        engine::Text& text = UiLayout::Label(UiLayout::Fill(slot, "Text"), TextWithUnderLineController::Placeholder, 52, Theme::Ink);
        text.SetSupportRichText(true);
        // The slot's centre is the origin, so -38 + 6 puts the line's middle at -32, just inside
        // the lower edge of the 76 high slot.
        engine::GameObject& line = UiLayout::Centred(slot, "UnderLine", {SlotSize - 16, 5}, {0, -SlotSize / 2 + 6});
        line.AddComponent<engine::Image>()->SetColor(Theme::Vermilion);
        auto& controller = *slot.AddComponent<TextWithUnderLineController>();
        controller.index = i;
        controller.dispText = &text;
        controller.underLineObject = &line;
        view.answerTextItemList.push_back(&controller);
    }
}

// Index runs along the rows from the top left. Index 7 is row 1, column 2, which with a pitch of
// 120 gives the offset (0, 120); index 0 gives (-240, 240). The row is subtracted because y grows
// upwards.
void BuildCell(engine::GameObject& grid, View& view, int index)
{
    const int row = index / Self::GridSide;
    const int column = index % Self::GridSide;
    const float pitch = Self::CellSize + CellGap;
    const engine::Vector2 offset {(static_cast<float>(column) - (Self::GridSide - 1) / 2.0f) * pitch,
        ((Self::GridSide - 1) / 2.0f - static_cast<float>(row)) * pitch};
    engine::GameObject& object =
        UiLayout::Centred(grid, "Cell" + std::to_string(index), {Self::CellSize, Self::CellSize}, offset);
    engine::Image& back = UiLayout::Panel(object, Theme::Paper);
    auto& cell = *object.AddComponent<MismatchSelectionController>();
    cell.selectionIndex = index;
    cell.selectionBackground = &back;
    engine::Text& label = UiLayout::Label(UiLayout::Fill(object, "Text"), u"", 64, Theme::Ink);
    cell.selectionText = &label;
    auto& button = *object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&back);
    // The background is both the button's target graphic and the cell's selectionBackground.
    // Without a transition the button does not tint it on a press, so its colour is left to the
    // cell.
    button.SetTransition(engine::Selectable::Transition::None);
    // The tap goes through the view's inputLock and does not call the view directly. The index is
    // captured by value because the loop variable in BuildGrid changes.
    button.onClick.Add(view, view.inputLock.WhileOpen([&view, index] { view.onClickSelectionButton(index); }));
    cell.selectionButton = &button;
    view.selectionControllerScripts.emplace_back(&cell);
}

// Cells are added first and the overlays after them, so that as later siblings the veil and the
// mark are drawn on top of the grid.
void BuildGrid(engine::GameObject& content, View& view)
{
    engine::GameObject& grid = ChoiceQuizScene::TopRow(content, "SelectionGrid", GridTop, GridWidth, GridWidth);
    for (int i = 0; i < Self::GridSide * Self::GridSide; ++i)
        BuildCell(grid, view, i);

    engine::GameObject& mask = UiLayout::Fill(grid, "ContentMaskView");
    mask.AddComponent<engine::Image>()->SetColor(Veil);
    mask.SetActive(false);
    view.contentMaskView = &mask;

    engine::GameObject& judgement = UiLayout::Fill(grid, "RightAnswerView");
    engine::GameObject& maru = UiLayout::Centred(judgement, "MaruImage", {320, 320});
    engine::Image& image = *maru.AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Shared().Load("Textures/Marks/maru"));
    // The mark lies over the middle of the grid; with raycasts off it takes no taps itself.
    image.SetRaycastTarget(false);
    maru.SetActive(false);
    // The mark and its parent are both inactive, so showing the mark takes activating both. The
    // view gets a pointer to each for this.
    judgement.SetActive(false);
    view.maruImageObject = &maru;
    view.rightAnswerViewObj = &judgement;
}
} // namespace

// Forwards to MismatchKanjiStart, so the start data is maintained there and this scene offers the
// same StartEntry call as the other games.
KanjiGameStartEntry MismatchKanjiQuestionScene::StartEntry() { return MismatchKanjiStart::StartEntry(); }

void MismatchKanjiQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "MismatchKanjiQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& view = *engine::GameObject::Create("MismatchKanjiQuestionView", &content)
                      ->AddComponent<MismatchKanjiQuestionViewController>();
    auto& controller = *holder.AddComponent<MismatchKanjiQuestionSceneStateController>();
    // There are no choice buttons here, hence the null callback: the grid cells attach their own
    // click handlers in BuildCell. The remaining callbacks refer to the view, which has to exist
    // by now.
    ChoiceQuizScene::BuildHeaderAndTimer(content, view, GaugeTop,
        {.choice = nullptr,
            .watchAnswer = [&view] { view.OnClickTopBarRightButton(); },
            .timerRefill = [&view] { view.OnCliskTimerStopButton(); },
            .finish = [&view] { view.OnClickReturnButton(); }});
    BuildComment(content, view);
    BuildSlots(content, view);
    BuildGrid(content, view);

    controller.questionViewController = &view;
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = HowToPage;
    controller.sceneOperatingInstructionController = &howTo;
}

} // namespace game
