/*
 * Builds the four- and three-character question screens from one template, so the two differ in
 * their controller and view types and in the names of two objects. BuildScene makes the canvas,
 * the controller and the view first, then three builders create the idiom panel, the button row
 * and the pad, and each stores pointers to its widgets in the view. Texts start empty and overlays
 * start hidden, because the view fills and shows them at run time. Presses run back through
 * lambdas that hold references to the view or the controller. The header must exist before the
 * view looks up its title, and the pad comes last because its cover has to follow the buttons.
 */
#include "IdiomWriteQuestionScene.h"

#include "SceneRows.h"

#include "Animation/AnimationClip.h"
#include "Animation/Animator.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteQuestionSceneStateController.h"
#include "Core/GameObject.h"
#include "Render/PixelCanvas.h"
#include "Scene/Scene.h"
#include "Sprites/Sprite.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/LineColorController.h"
#include "Views/Prefabs/FreeHandPrefab.h"
#include "Views/Prefabs/FreeHandSettingPopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "Views/UnderLineController.h"

#include <memory>
#include <string>

namespace game {
namespace {
using Rows = SceneRows;

// The vertical places form a chain, each built on the one above. With a header of 96 the panel
// starts at 112, the button row at 112 + 344 + 16 = 472 and the pad at 472 + 80 + 16 = 568.
constexpr float PanelTop = Rows::HeaderHeight + 16;
constexpr float PanelHeight = 344;
constexpr float IdiomTop = 24;
constexpr float IdiomHeight = 150;
constexpr int IdiomFontSize = 80;
// These two are measured from the top of the panel, not of the screen: the reading starts at 24 +
// 150 + 16 = 190 and the meaning at 246.
constexpr float ReadTop = IdiomTop + IdiomHeight + 16;
constexpr float MeanTop = ReadTop + 56;
constexpr float ButtonRowTop = PanelTop + PanelHeight + 16;
constexpr float ButtonRowHeight = 80;
constexpr float PadTop = IdiomWriteQuestionScene::PadTop;
constexpr float PadSize = IdiomWriteQuestionScene::PadSize;
// The pad's place is a public constant of the class, while the rows above it are sized here. A
// change to the header, panel or button heights stops the build until PadTop is changed with them.
// The values are whole numbers, so comparing floats with == is exact.
static_assert(PadTop == ButtonRowTop + ButtonRowHeight + 16);
constexpr engine::Color Sheet {1, 1, 1, 1};
constexpr engine::Color Veil {1, 1, 1, 0.35f};
// The pen colours of the settings, by index: white, yellow, red.

template <class View>
void BuildIdiomPanel(engine::GameObject& content, View& view)
{
    engine::GameObject& panel = Rows::TopRow(content, "IdiomPanel", PanelTop, {Rows::RowWidth, PanelHeight});
    UiLayout::Panel(panel, Sheet);
    engine::GameObject& idiom = Rows::TopRow(panel, "QuestionText", IdiomTop, {Rows::RowWidth - 40, IdiomHeight});
    engine::Text& text = UiLayout::Label(idiom, u"", IdiomFontSize, Theme::Ink);
    // Rich text lets markup inside the string style single characters of the idiom.
    text.SetSupportRichText(true);
    auto& underline = *idiom.AddComponent<UnderLineController>();
    engine::GameObject& line = *engine::GameObject::Create("UnderLine", &idiom);
    engine::Image& bar = *line.AddComponent<engine::Image>();
    bar.SetColor(Theme::Vermilion);
    bar.SetRaycastTarget(false);
    engine::RectTransform& lineRect = line.transform();
    lineRect.SetAnchorMin({0.5f, 0.5f});
    lineRect.SetAnchorMax({0.5f, 0.5f});
    // With the pivot at the left end, the x position is where the bar starts, so moving it to a
    // character means setting that character's left edge, measured from the middle of the text.
    lineRect.SetPivot({0, 0.5f});
    lineRect.SetSizeDelta({static_cast<float>(IdiomFontSize), 5});
    // The bar starts 80 * 0.62 = 49.6 below the middle of the text, just past the half height of
    // 40 of a glyph. Its size and place both follow IdiomFontSize.
    lineRect.SetAnchoredPosition({0, -IdiomFontSize * 0.62f});
    underline.baseText = &text;
    underline.targetRectTransform = &lineRect;
    view.questionText = &text;
    view.questionUnderLine = &underline;

    engine::GameObject& read = Rows::TopRow(panel, "QuestionRead", ReadTop, {Rows::RowWidth - 40, 48});
    view.questionReadObject = &read;
    view.questionReadText = &UiLayout::Label(read, u"", Theme::BodyFontSize + 2, Theme::Indigo);
    // The meaning takes what is left of the panel less a margin of 16: 344 - 246 - 16 = 82 high.
    // It is aligned to the top, so a short text stays close under the reading.
    engine::GameObject& mean = Rows::TopRow(panel, "QuestionDescription", MeanTop, {Rows::RowWidth - 56, PanelHeight - MeanTop - 16});
    view.questionDescriptionText = &UiLayout::Label(mean, u"", Theme::BodyFontSize, Theme::InkSoft);
    view.questionDescriptionText->SetAlignment(engine::TextAnchor::UpperCenter);

    // The mark is created after the three texts and fills the whole panel, so it lies over them.
    // Its veil is 35% white, which pales the idiom but leaves it readable.
    engine::GameObject& mark = UiLayout::Fill(panel, "RightAnswerView");
    engine::Image& veil = *mark.AddComponent<engine::Image>();
    veil.SetColor(Veil);
    veil.SetRaycastTarget(false);
    engine::GameObject& maru = UiLayout::Centred(mark, "MaruImage", {300, 300});
    engine::Image& image = *maru.AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Shared().Load("Textures/Marks/maru"));
    image.SetRaycastTarget(false);
    mark.SetActive(false);
    view.rightAnswerView = &mark;
}

// "+20" over the pen icon: fades out while it rises.
template <class View>
void BuildBonusPopup(engine::GameObject& row, View& view)
{
    engine::GameObject& popup = UiLayout::Centred(row, "AddPoint", {120, 80}, {120, 0});
    engine::Text& text = UiLayout::Label(popup, u"+20", Theme::NumberFontSize, Theme::Vermilion);
    text.SetFontStyle(engine::FontStyle::Bold);
    auto run = std::make_shared<engine::AnimationClip>("Run", 1.0f);
    // This curve replaces y and reads x back, so the popup keeps its sideways offset of 120 while
    // it climbs 48 in one second.
    run->AddCurve({{0, 0}, {1.0f, 48}}, [](engine::GameObject& target, float y) {
        target.transform().SetAnchoredPosition({target.transform().anchoredPosition().x, y});
    });
    // The text stays opaque for the first 0.6 seconds and reaches zero alpha at the end. Changing
    // just the alpha keeps the label's own colour.
    run->AddCurve({{0, 1}, {0.6f, 1}, {1.0f, 0}}, [](engine::GameObject& target, float alpha) {
        engine::Text* label = target.GetComponent<engine::Text>();
        engine::Color color = label->color();
        color.a = alpha;
        label->SetColor(color);
    });
    auto& animator = *popup.AddComponent<engine::Animator>();
    // Idle has no length and no curves, so returning to it after Run leaves the label where Run
    // ended: 48 up and fully transparent.
    animator.AddState(std::make_shared<engine::AnimationClip>("Idle", 0));
    animator.AddState(run, "Idle");
    animator.AddTrigger("Run", "Run");
    view.addPointText = &text;
    view.addPointAnimator = &animator;
}

template <class View>
void BuildButtons(engine::GameObject& content, View& view)
{
    engine::GameObject& row = Rows::TopRow(content, "ButtonRow", ButtonRowTop, {Rows::RowWidth, ButtonRowHeight});
    // The offset puts the middle of the button half its width, 110, in from the row's left end, so
    // its edge is flush with the row. The pen button does the same on the right with 80 / 2 = 40.
    // Changing a width means changing its offset too.
    engine::GameObject& answer = UiLayout::Centred(row, "WatchAnswerButton", {220, ButtonRowHeight}, {-Rows::RowWidth / 2 + 110, 0});
    engine::Button& button = UiLayout::Button(answer, u"答え", UiLayout::ButtonStyle::Primary);
    button.onClick.Add(view, [&view] { view.OnPressAnswerButton(); });
    view.watchAnswerButton = &button;
    // The label is kept apart from the button because its wording changes between showing the
    // answer and passing.
    view.watchAnswerButtonText = &UiLayout::ButtonLabel(button);

    view.lineColor = &Rows::PenColorButton(row, ButtonRowHeight, {Rows::RowWidth / 2 - ButtonRowHeight / 2, 0}, view,
        [&view] { view.OnClickLineColorButton(); });
    BuildBonusPopup(row, view);
}

template <class View>
void BuildPad(engine::GameObject& content, View& view)
{
    engine::GameObject& pad = Rows::TopRow(content, "FreeHand", PadTop, {PadSize, PadSize});
    view.freeHand = &FreeHandPrefab::Build(pad);
    // The notice is built over the pad in advance and stays hidden, so the view can report a
    // missing recognizer by activating one object.
    engine::GameObject& notice = UiLayout::Centred(pad, "RecognizerUnavailable", {PadSize - 40, 120});
    UiLayout::Panel(notice, Theme::PaperShade);
    UiLayout::Label(UiLayout::Fill(notice, "Text"), u"手書き認識を利用できません", Theme::BodyFontSize, Theme::Vermilion);
    notice.SetActive(false);
    view.recognizerUnavailableView = &notice;

    // The cover over the buttons and the pad while a question ends.
    engine::GameObject& cover = Rows::TopRow(content, "ContentMaskView", ButtonRowTop, {Rows::ScreenWidth, 1136 - ButtonRowTop});
    // The image is fully transparent but, unlike the veil of the mark, keeps its raycast target.
    // While active it takes the taps meant for the buttons and the pad without changing the look
    // of the screen.
    cover.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    cover.SetActive(false);
    view.contentMaskView = &cover;
}

// Controller and View share no base class here. They have to offer the members used below under
// the same names, and a missing one shows up as a compile error in this template.
template <class Controller, class View>
void BuildScene(const char* holderName, const char* viewName, const std::string& page)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    // The screen hangs under the layout's game area rather than directly under the canvas, so it
    // follows the size the layout gives that area.
    engine::GameObject& holder = UiLayout::Fill(layout.gameArea->gameObject(), holderName);
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    UiLayout::Backdrop(content, "Background", Theme::Paper);

    auto& controller = *holder.AddComponent<Controller>();
    controller.customAreaLayout = &layout;
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = page;
    controller.sceneOperatingInstructionController = &howTo;
    // The title is left empty because the view sets it per question through titleText. The
    // header's last handler opens the instructions when the title is pressed.
    Rows::Header(
        content, u"", u"終了", controller, [&controller] { controller.OnClickReturnButton(); },
        [&howTo] { howTo.OnClickTittleButton(); });

    auto& view = *engine::GameObject::Create(viewName, &content)->template AddComponent<View>();
    // The path depends on the object names Rows::Header gives its children, so renaming one of
    // them there breaks this lookup.
    view.titleText = content.transform().Find("Header/TitleButton/Text")->gameObject().template GetComponent<engine::Text>();
    view.titleText->SetFontSize(Theme::TitleFontSize - 6); // a long title with its stage numbers stays clear of the button
    view.freeHandPopupTemplate = FreeHandSettingPopupWindowPrefab::Template();
    BuildIdiomPanel(content, view);
    BuildButtons(content, view);
    BuildPad(content, view);
    // The controller gets the view after the builders have filled its pointers, so it is never
    // handed a half-wired one.
    controller.questionViewController = &view;
}
} // namespace

// The scene argument is unused: the objects are made through GameObject::Create, which is not told
// a scene.
void IdiomWriteQuestionScene::BuildFour(engine::Scene)
{
    BuildScene<FourIdiomWriteQuestionSceneStateController, FourIdiomWriteQuestionViewController>(
        "FourIdiomWriteQuestionSceneStateController", "FourIdiomWriteQuestionView",
        SceneOperatingInstructionController::Pages::IdiomWriteQuestion);
}

void IdiomWriteQuestionScene::BuildThree(engine::Scene)
{
    BuildScene<ThreeIdiomWriteQuestionSceneStateController, ThreeIdiomWriteQuestionViewController>(
        "ThreeIdiomWriteQuestionSceneStateController", "ThreeIdiomWriteQuestionView",
        SceneOperatingInstructionController::Pages::IdiomWriteQuestion);
}

} // namespace game
