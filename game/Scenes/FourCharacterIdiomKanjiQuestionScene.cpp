/*
 * Builds the four-character idiom game, in which kanji are tapped or dragged from a choice grid
 * into the cells of an idiom. Questions and choices each exist as two pages placed side by side,
 * the second one screen width to the right, so that one can stand ready while the other is shown.
 * The builders store each widget in the slot of its page, position or index, and the controllers
 * rely on that order. The header, timer row and right-answer view come from ChoiceQuizScene, and a
 * transparent mask over the play area is added last.
 */
#include "FourCharacterIdiomKanjiQuestionScene.h"

#include "ChoiceQuizScene.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiQuestionViewController.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiSceneStateController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Input/IBeginDragHandler.h"
#include "Input/IDragHandler.h"
#include "UI/RectTrigger.h"
#include "Views/DragButtonController.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
using Screen = FourCharacterIdiomKanjiQuestionViewController;

// The vertical plan, with the header height as H: the question takes H + 16 to H + 416, the gauge
// starts at H + 432 and the choices at H + 588. Within the question page the reading starts at 140
// and the meaning at 192.
constexpr float Width = ChoiceQuizScene::ScreenWidth;
constexpr float QuestionTop = ChoiceQuizScene::HeaderHeight + 16;
constexpr float QuestionHeight = 400;
constexpr float BoxSize = 128;
constexpr float BoxPitch = 142;
constexpr float ReadTop = BoxSize + 12;
constexpr float MeanTop = ReadTop + 52;
constexpr float GaugeTop = QuestionTop + QuestionHeight + 16;
constexpr float ChoicesTop = GaugeTop + 2 * 64 + 28;
constexpr float ChoiceSize = 104;
constexpr float ChoicePitch = 116;
// Ten choices at five per row make two rows. BuildSelectionPage and BuildChoice count on two rows
// and a middle column of 2, so other numbers here need changes there too.
constexpr int ChoiceCount = 10;
constexpr int ChoicesPerRow = 5;
constexpr engine::Color Sheet {1, 1, 1, 1};
constexpr engine::Color MaskNormal {0.91f, 0.89f, 0.84f, 1};
constexpr engine::Color MaskCorrect {0.84f, 0.93f, 0.84f, 1};

// Hands a choice button's drag to the screen with the button's index.
class AnswerSelectionDrag final : public CustomBehaviour,
                                  public engine::IBeginDragHandler,
                                  public engine::IDragHandler {
public:
    // Called right after the component is added. Until then the screen reference is unset and the
    // drag handlers do nothing.
    void Bind(Screen& value, int buttonIndex)
    {
        screen = &value;
        index = buttonIndex;
    }
    void OnBeginDrag(engine::PointerEventData& eventData) override
    {
        if (screen)
            screen->OnBeginDragAnswerSelection(index, eventData);
    }
    void OnDrag(engine::PointerEventData& eventData) override
    {
        if (screen)
            screen->OnDragAnswerSelection(index, eventData);
    }

private:
    engine::Ref<Screen> screen;
    int index = 0;
};

// Makes a full-width row and then moves it sideways by whole screens: page 0 stays at x = 0, page
// 1 goes to x = Width, just outside the right edge.
engine::GameObject& Page(engine::GameObject& parent, std::string name, float top, float height, int page)
{
    engine::GameObject& object = ChoiceQuizScene::TopRow(parent, std::move(name), top, Width, height);
    object.transform().SetAnchoredPosition({Width * static_cast<float>(page), -top});
    return object;
}

// A bold label that fills its parent. It starts empty and gets its character later through the
// object or the pointer kept by the caller.
engine::Text& Kanji(engine::GameObject& parent, const std::string& name, int fontSize)
{
    engine::Text& text = UiLayout::Label(UiLayout::Fill(parent, name), u"", fontSize, Theme::Ink);
    text.SetFontStyle(engine::FontStyle::Bold);
    return text;
}

// Builds one of the four cells as two objects in the same place: the printed kanji and the mask
// for a missing one. The kanji's name counts from 0 and the mask's from 1, so position 0 gives
// QuestionKanji0 and QuestionMask_1.
void BuildBox(engine::GameObject& row, QuestionContentViewController& view, int position)
{
    // Subtracting 1.5 centres four cells: the positions 0 to 3 land at -213, -71, 71 and 213, with
    // 142 - 128 = 14 between neighbours.
    const float x = (static_cast<float>(position) - 1.5f) * BoxPitch;
    engine::GameObject& box = UiLayout::Centred(row, "QuestionKanji" + std::to_string(position), {BoxSize, BoxSize}, {x, 0});
    UiLayout::Panel(box, Sheet).SetRaycastTarget(false);
    Kanji(box, "Text", 80);
    // Written by index, not appended, so the list must already have a slot for each position.
    view.questionKanjiList[static_cast<std::size_t>(position)] = &box;

    // The cell a dragged choice is dropped on, named for the drag buttons' triggers.
    engine::GameObject& mask =
        UiLayout::Centred(row, "QuestionMask_" + std::to_string(position + 1), {BoxSize, BoxSize}, {x, 0});
    // The choice buttons carry the same trigger component, so both sides of a drop have one.
    mask.AddComponent<engine::RectTrigger>();
    auto& shape = *mask.AddComponent<engine::Shape>();
    shape.SetShapeType(engine::Shape::ShapeType::RoundedRectangle);
    shape.SetCornerRadius(14);
    shape.SetOutlineWidth(5);
    shape.SetFillColor(MaskNormal);
    view.questionMaskImageList[static_cast<std::size_t>(position)] = &mask;
    engine::GameObject& maskText = UiLayout::Fill(mask, "MaskText");
    UiLayout::Label(maskText, u"", 80, Theme::Ink).SetFontStyle(engine::FontStyle::Bold);
    // The screen's view keeps the text's object rather than the label, so the text can be switched
    // on and off as a whole.
    view.questionMaskTextList[static_cast<std::size_t>(position)] = &maskText;
}

QuestionContentViewController& BuildQuestionPage(engine::GameObject& content, int page)
{
    engine::GameObject& object = Page(content, "QuestionContentView" + std::to_string(page), QuestionTop, QuestionHeight, page);
    auto& view = *object.AddComponent<QuestionContentViewController>();
    // The mask starts in the same normal colour that BuildBox paints, so a reset to
    // maskNormalColor restores the look of a new page.
    view.maskNormalColor = MaskNormal;
    view.maskCorrectColor = MaskCorrect;
    view.normalFrameColor = Theme::InkSoft;
    view.focusedFrameColor = Theme::Vermilion;
    engine::GameObject& row = ChoiceQuizScene::TopRow(object, "QuestionKanjiRow", 0, Width, BoxSize);
    // KanjiNum sets the number of cells, but the centring in BuildBox is written for four.
    for (int position = 0; position < QuestionContentViewController::KanjiNum; ++position)
        BuildBox(row, view, position);
    engine::GameObject& read = ChoiceQuizScene::TopRow(object, "QuestionReadText", ReadTop, Width - 40, 44);
    UiLayout::Label(read, u"", Theme::BodyFontSize, Theme::VermilionDeep);
    view.questionReadTextObject = &read;
    // The meaning panel takes the rest of the page: 400 - 192 = 208, so its lower edge meets the
    // end of the question area.
    engine::GameObject& mean = ChoiceQuizScene::TopRow(object, "QuestionMeanPanel", MeanTop, Width - 40, QuestionHeight - MeanTop);
    UiLayout::Panel(mean, Sheet).SetRaycastTarget(false);
    engine::GameObject& meanText = UiLayout::Fill(mean, "QuestionMeanText");
    // On an object stretched over its parent a negative size is an inset: 20 at the left and
    // right, 14 above and below.
    meanText.transform().SetSizeDelta({-40, -28});
    view.quesitonMeanText = &UiLayout::Label(meanText, u"", Theme::BodyFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    view.quesitonMeanText->SetLineSpacing(Theme::LineSpacing);
    return view;
}

// Builds one choice that answers both to a tap, through the Button, and to a drag, through
// DragButtonController and AnswerSelectionDrag. All three paths carry the same index, so the
// screen can tell which choice is meant.
void BuildChoice(engine::GameObject& parent, Screen& screen, AnswerSelectionContentViewController& view, int index)
{
    const int column = index % ChoicesPerRow;
    const int line = index / ChoicesPerRow;
    engine::GameObject& object = UiLayout::Centred(parent, "AnswerSelection" + std::to_string(index),
        {ChoiceSize, ChoiceSize},
        {(static_cast<float>(column) - 2) * ChoicePitch, ChoicePitch / 2 - static_cast<float>(line) * ChoicePitch});
    auto& shape = *object.AddComponent<engine::Shape>();
    shape.SetShapeType(engine::Shape::ShapeType::RoundedRectangle);
    shape.SetCornerRadius(18);
    shape.SetOutlineWidth(Theme::Outline);
    auto& script = *object.AddComponent<DragButtonController>();
    script.buttonIndex = index;
    // A release is reported to the screen with the button's own id, which was set as buttonIndex
    // just before.
    script.SetSelectionButtonUpCallback(screen, [&screen](int id) { screen.OnSelectionButtonUp(id); });
    object.AddComponent<engine::RectTrigger>();
    // Bind follows at once, so no drag can arrive at an unbound handler.
    object.AddComponent<AnswerSelectionDrag>()->Bind(screen, index);
    script.buttonShape = &shape;
    engine::Text& label = Kanji(object, "Text", 56);
    script.buttonText = &label;
    engine::GameObject& cross = UiLayout::Centred(object, "Batsu", {ChoiceSize, ChoiceSize});
    auto& crossImage = *cross.AddComponent<engine::Image>();
    crossImage.SetSprite(engine::SpriteLibrary::Shared().Load("Textures/Marks/batsu"));
    // The cross is as large as the choice and would otherwise catch the presses meant for it.
    crossImage.SetRaycastTarget(false);
    script.overrideImageObject = &cross;
    auto& button = *object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&shape);
    // With no transition the button leaves the shape's colours alone, so those set through
    // buttonShape are not overwritten by its pressed or disabled tint.
    button.SetTransition(engine::Selectable::Transition::None);
    // The tap handler is wrapped by the screen's input lock, while the drag and release handlers
    // above are passed on without it. A change to the locking has to consider both routes.
    button.onClick.Add(screen, screen.inputLock.WhileOpen([&view, index] { view.OnClickAnswerSelection(index); }));
    // Objects and texts are appended together, so entry i of both lists is choice i as long as the
    // choices are built in ascending order.
    view.answerSelectionObjects.emplace_back(&object);
    view.answerSelectionTexts.emplace_back(&label);
}

AnswerSelectionContentViewController& BuildSelectionPage(engine::GameObject& content, Screen& screen, int page)
{
    engine::GameObject& object =
        Page(content, "AnswerSelectionContentView" + std::to_string(page), ChoicesTop, 2 * ChoicePitch, page);
    auto& view = *object.AddComponent<AnswerSelectionContentViewController>();
    // The view reports a choice through this callback and needs no knowledge of the screen's type.
    // It is set before the choices are built.
    view.parentViewController = [&screen](int index) { screen.OnClickAnswerSelectionButton(index); };
    for (int i = 0; i < ChoiceCount; ++i)
        BuildChoice(object, screen, view, i);
    return view;
}

void BuildPages(engine::GameObject& content, Screen& screen)
{
    // Both question pages are created before the selection pages, so the choices come later among
    // the children of content. The script and the transform of a page go into the same slot, as
    // they must always refer to the same page.
    for (int page = 0; page < 2; ++page) {
        QuestionContentViewController& question = BuildQuestionPage(content, page);
        screen.questionContentViewScripts[static_cast<std::size_t>(page)] = &question;
        screen.questionContentViewRectTransforms[static_cast<std::size_t>(page)] = &question.transform();
    }
    for (int page = 0; page < 2; ++page) {
        AnswerSelectionContentViewController& selection = BuildSelectionPage(content, screen, page);
        screen.selectionContentViewScripts[static_cast<std::size_t>(page)] = &selection;
        screen.selectionContentViewRectTransforms[static_cast<std::size_t>(page)] = &selection.transform();
    }
}

// Swallows taps on the question and its choices while a choice flies or a judgement runs.
void BuildContentMask(engine::GameObject& content, Screen& screen)
{
    // The mask reaches from below the header down to 1136, so the header's buttons stay usable
    // while it is active.
    engine::GameObject& mask = ChoiceQuizScene::TopRow(content, "ContentMaskView", ChoiceQuizScene::HeaderHeight, Width,
        1136 - ChoiceQuizScene::HeaderHeight);
    // The image has an alpha of 0: it cannot be seen but still receives touches, which is how it
    // keeps them from what lies beneath.
    mask.AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    screen.contentMaskView = &mask;
    // It starts inactive, since an active mask would block the game from the beginning. The screen
    // switches it through contentMaskView.
    mask.SetActive(false);
}
} // namespace

void FourCharacterIdiomKanjiQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "FourCharacterIdiomKanjiSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *engine::GameObject::Create("FourCharacterIdiomKanjiQuestionView", &content)
                        ->AddComponent<Screen>();
    // Added early because the finish action below captures the controller by reference. Its
    // pointer to the screen follows once the screen is complete.
    auto& controller = *holder.AddComponent<FourCharacterIdiomKanjiSceneStateController>();
    // The sentence fields describe the whole question area here, so that the shared timer row and
    // right-answer view line up with the idiom pages.
    ChoiceQuizScene::Layout layout;
    layout.sentenceTop = QuestionTop;
    layout.sentenceHeight = QuestionHeight;
    layout.gaugeTop = GaugeTop;
    // The shared choice callback stays empty because BuildChoice wires this game's own buttons.
    // The header and the timer row take the other three actions, and finishing goes to the state
    // controller rather than to the screen.
    const ChoiceQuizScene::Actions actions {.choice = nullptr,
        .watchAnswer = [&screen] { screen.OnClickTopBarRightButton(); },
        .timerRefill = [&screen] { screen.OnCliskTimerStopButton(); },
        .finish = [&controller] { controller.OnClickReturnButton(); }};
    ChoiceQuizScene::BuildHeader(content, screen, actions);
    // The title text exists only after BuildHeader has run, so the resize cannot move up.
    screen.titleText->SetFontSize(Theme::TitleFontSize - 6); // a long title with its stage numbers stays clear of the button
    BuildPages(content, screen);
    ChoiceQuizScene::BuildTimerRow(content, screen, layout, actions);
    ChoiceQuizScene::BuildRightAnswerView(content, screen, layout);
    // Built after the pages and the timer row, so that the mask follows them among the children of
    // content and can lie over them.
    BuildContentMask(content, screen);

    controller.questionViewController = &screen;
    // The page name is set before the state controller receives the how-to controller, so it never
    // sees one without a page.
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = FourCharacterIdiomKanjiQuestionScene::HowToPage;
    controller.sceneOperatingInstructionController = &howTo;
}

} // namespace game
