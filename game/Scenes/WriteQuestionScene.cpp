/*
 * Builds the writing question screen: a header, a sentence panel with its answer marks, a row of
 * buttons and the handwriting pad, all placed at fixed distances from the top. The work is split
 * into question parts and answer parts, two public steps that need only a content object and a UI
 * controller, so another builder can use them with or without the hint button. Each helper stores
 * its widgets in that controller and binds clicks to it by reference, so it must exist first and
 * outlive the buttons. The state controller comes last, when the UI and the how-to component it
 * points to are ready.
 */
#include "WriteQuestionScene.h"

#include "SceneRows.h"

#include "Animation/AnimationClip.h"
#include "Animation/Animator.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/DictationQuestion/WriteQuestionSceneStateController.h"
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "Render/PixelCanvas.h"
#include "Sprites/Sprite.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Text.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/LineColorController.h"
#include "Views/Prefabs/FreeHandPrefab.h"
#include "Views/Prefabs/FreeHandSettingPopupWindowPrefab.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "Views/UnderLineController.h"
#include "Views/ruby_text.h"

#include <memory>
#include <string>

namespace game {
namespace {
using Self = WriteQuestionScene;

constexpr float ScreenWidth = 640;
constexpr float Margin = 20;
constexpr float RowWidth = ScreenWidth - 2 * Margin;
constexpr engine::Color Sheet {1, 1, 1, 1};
// Lets the sentence show through while an answer mark lies over it.
constexpr engine::Color Veil {1, 1, 1, 0.35f};
// The three pen colours of the settings, in index order: white, yellow, red.
constexpr float AddPointX = 170;

// A child anchored at the top centre of its parent, top pixels down.
engine::GameObject& TopRow(engine::GameObject& parent, std::string name, float top, engine::Vector2 size)
{
    engine::GameObject& child = *engine::GameObject::Create(std::move(name), &parent);
    engine::RectTransform& rect = child.transform();
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(size);
    // The anchors and the pivot are at the top edge and y grows upwards, so a distance down is
    // stored as a negative value.
    rect.SetAnchoredPosition({0, -top});
    return child;
}

void BuildHeader(engine::GameObject& content, WriteQuestionUIController& screen)
{
    engine::GameObject& header = TopRow(content, "Header", 0, {ScreenWidth, Self::HeaderHeight});
    header.AddComponent<engine::Image>()->SetColor(Theme::Ink);
    engine::GameObject& title = UiLayout::Centred(header, "TitleText", {400, Self::HeaderHeight});
    // The title is left empty for the controller, which knows the question being asked.
    screen.titleText = &UiLayout::Label(title, u"", Theme::TitleFontSize, Theme::OnAccent);
    screen.titleText->SetFontStyle(engine::FontStyle::Bold);

    SceneRows::HeaderLeftButton(header, "FinishButton", u"終了", screen, [&screen] { screen.OnCkickFinishButton(); });
}

void BuildRightAnswerView(engine::GameObject& panel, WriteQuestionUIController& screen)
{
    engine::GameObject& view = UiLayout::Fill(panel, "RightAnswerView");
    engine::Image& veil = *view.AddComponent<engine::Image>();
    veil.SetColor(Veil);
    // The view covers the whole panel, so it must let taps through to what lies below. The marks
    // do the same.
    veil.SetRaycastTarget(false);
    // The return type is written out because a lambda would otherwise deduce a plain GameObject
    // and try to copy it, and the stored pointer has to refer to the object in the scene.
    const auto mark = [&view](std::string name, const std::string& sprite) -> engine::GameObject& {
        engine::GameObject& object = UiLayout::Centred(view, std::move(name), {300, 300});
        engine::Image& image = *object.AddComponent<engine::Image>();
        image.SetSprite(engine::SpriteLibrary::Shared().Load(sprite));
        image.SetRaycastTarget(false);
        // Each mark is inactive and so is the view that holds it. To show a mark, both the view
        // and that mark must be activated, and the other mark must stay off.
        object.SetActive(false);
        return object;
    };
    screen.maruImageObject = &mark("MaruImage", "Textures/Marks/maru");
    screen.sankakuImageObject = &mark("SankakuImage", "Textures/Marks/sankaku");
    screen.rightAnswerView = &view;
    view.SetActive(false);
}

// The "+1" of an answer written out after watching it, rising between the hint and pen buttons.
void BuildAddPoint(engine::GameObject& row, WriteQuestionUIController& screen)
{
    // The popup is 100 wide and centred at 170, so it covers 120 to 220. The hint button, centred
    // at 20 and 200 wide, ends at 120, and the two just touch.
    engine::GameObject& popup = UiLayout::Centred(row, "AddPoint", {100, 80}, {AddPointX, 0});
    engine::Text& text = UiLayout::Label(popup, u"+1", Theme::NumberFontSize, Theme::Vermilion);
    text.SetFontStyle(engine::FontStyle::Bold);
    // "Run": rises 40 units and fades out over 1.2 s.
    auto clip = std::make_shared<engine::AnimationClip>("Run", 1.2f);
    clip->AddCurve({{0, 0}, {1.2f, 40}}, [](engine::GameObject& target, float y) {
        // Only y is animated. The current x is written back, since a fixed value here would undo
        // the offset that places the popup between the buttons.
        target.transform().SetAnchoredPosition({target.transform().anchoredPosition().x, y});
    });
    // Opacity stays full until 0.8 s and falls to zero over the last 0.4 s, while the text is
    // still rising.
    clip->AddCurve({{0, 1}, {0.8f, 1}, {1.2f, 0}}, [](engine::GameObject& target, float alpha) {
        // The result is used without a check, so the animator has to sit on the very object that
        // carries the text.
        engine::Text* label = target.GetComponent<engine::Text>();
        engine::Color color = label->color();
        color.a = alpha;
        label->SetColor(color);
    });
    // Idle has no length and no curves, so it changes nothing on the popup. Run sets the height
    // back to 0 and the opacity back to 1 with its first keys, which is what allows it to be
    // played again.
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 0);
    auto& animator = *popup.AddComponent<engine::Animator>();
    animator.AddState(idle);
    animator.AddState(clip, "Idle");
    // The first name is the trigger that callers fire and the second the state it starts. Both are
    // Run, the name of the clip.
    animator.AddTrigger("Run", "Run");
    screen.addPointText = &text;
    screen.addPointAnimator = &animator;
}

void BuildSentence(engine::GameObject& content, WriteQuestionUIController& screen)
{
    engine::GameObject& panel = TopRow(content, "SentencePanel", Self::SentenceTop, {RowWidth, Self::SentenceHeight});
    UiLayout::Panel(panel, Sheet);
    engine::GameObject& sentence =
        TopRow(panel, "QuestionText", Self::SentenceTextTop, {RowWidth - 56, Self::SentenceTextHeight});
    // The text, its furigana and the underline come from a single call with the same font size,
    // line spacing and height, because all three have to line up. Change these values here and not
    // on one part alone.
    const auto parts = SceneRows::FuriganaSentence(
        sentence, Self::SentenceFontSize, Self::SentenceLineSpacing, Self::SentenceTextHeight);
    screen.questionText = &parts.text;
    screen.ruby = &parts.ruby;
    screen.questionUnderLine = &parts.underline;

    // The description is 48 high and starts 64 above the panel's lower edge, which leaves 16 units
    // beneath it.
    engine::GameObject& description = TopRow(panel, "QuestionDescription", Self::SentenceHeight - 64, {RowWidth - 40, 48});
    screen.questionDescriptionText = &UiLayout::Label(description, u"", Theme::BodyFontSize, Theme::InkSoft);
    // Built last in the panel, so that the veil and the marks lie over the sentence and the
    // description.
    BuildRightAnswerView(panel, screen);
}

engine::Button& RowButton(engine::GameObject& row, std::string name, float x, float width, const std::u16string& label,
    UiLayout::ButtonStyle style)
{
    // Here x is the distance between the centres of the row and the button. The answer button at
    // -200 with a width of 200 covers -300 to -100, so it starts at the left edge of the 600-wide
    // row.
    engine::GameObject& object = UiLayout::Centred(row, std::move(name), {width, Self::ButtonRowHeight}, {x, 0});
    return UiLayout::Button(object, label, style);
}

void BuildHintButton(engine::GameObject& row, WriteQuestionUIController& screen)
{
    engine::Button& hint = RowButton(row, "HintButton", 20, 200, u"", UiLayout::ButtonStyle::Secondary);
    // The button's own label shows the coins on the right, and a second text holds the caption on
    // the left. Both fill the button less 28 units, 14 on either side, so they share 172 units and
    // a long text in one could reach the other.
    engine::Text& coins = UiLayout::ButtonLabel(hint);
    coins.SetAlignment(engine::TextAnchor::MiddleRight);
    coins.transform().SetSizeDelta({-28, 0});
    engine::GameObject& caption = UiLayout::Fill(hint.gameObject(), "Caption");
    caption.transform().SetSizeDelta({-28, 0});
    UiLayout::Label(caption, u"ヒント", Theme::ButtonFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft)
        .SetFontStyle(engine::FontStyle::Bold);
    hint.onClick.Add(screen, [&screen] { screen.OnCkickHintButton(); });
    screen.hintButton = &hint;
    screen.hintButtonText = &coins;
}

void BuildButtons(engine::GameObject& content, WriteQuestionUIController& screen, bool withHint)
{
    engine::GameObject& row = TopRow(content, "ButtonRow", Self::ButtonRowTop, {RowWidth, Self::ButtonRowHeight});
    engine::Button& watch = RowButton(row, "WatchAnswerButton", -200, 200, u"答え", UiLayout::ButtonStyle::Primary);
    watch.onClick.Add(screen, [&screen] { screen.OnCkickWatchAnswerButton(); });
    screen.watchAnswerButton = &watch;
    screen.watchAnswerButtonText = &UiLayout::ButtonLabel(watch);
    // Without a hint button, hintButton and hintButtonText are not assigned here. Code that serves
    // both kinds of screen has to allow for that.
    if (withHint)
        BuildHintButton(row, screen);

    // The button is as wide as the row is high, and its centre is set half that width in from the
    // right edge, so it ends flush with the row. A height of 80, for example, would put the centre
    // at 260 and the edge at 300.
    screen.lineColor = &SceneRows::PenColorButton(row, Self::ButtonRowHeight,
        {RowWidth / 2 - Self::ButtonRowHeight / 2, 0}, screen, [&screen] { screen.OnClickLineColorButton(); });
    BuildAddPoint(row, screen);
}

void BuildPad(engine::GameObject& content, WriteQuestionUIController& screen)
{
    engine::GameObject& pad = TopRow(content, "FreeHand", Self::PadTop, {Self::PadSize, Self::PadSize});
    screen.freeHand = &FreeHandPrefab::Build(pad);
    // Made after the pad's contents so that it covers them, and kept inactive. The controller gets
    // the pointer and can show the notice when recognition is not available.
    engine::GameObject& notice = UiLayout::Centred(pad, "RecognizerUnavailable", {Self::PadSize - 40, 120});
    UiLayout::Panel(notice, Theme::PaperShade);
    UiLayout::Label(UiLayout::Fill(notice, "Text"), u"手書き認識を利用できません", Theme::BodyFontSize, Theme::Vermilion);
    notice.SetActive(false);
    screen.recognizerUnavailableView = &notice;
}
} // namespace

// Fills in the controller's header and sentence fields. Since the parts have fixed positions,
// content should be as wide as the screen for which they were laid out.
void WriteQuestionScene::BuildQuestionParts(engine::GameObject& content, WriteQuestionUIController& screen)
{
    BuildHeader(content, screen);
    BuildSentence(content, screen);
}

void WriteQuestionScene::BuildAnswerParts(engine::GameObject& content, WriteQuestionUIController& screen, bool withHint)
{
    BuildButtons(content, screen, withHint);
    BuildPad(content, screen);
}

void WriteQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "WriteQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    BackgroundImageController& background = SceneWidgetPrefabs::Background(content, WriteQuestionUIController::WriteBgKey);

    // This object carries only the controller. The visible parts are its siblings under the
    // content, so deactivating it would not hide them.
    auto& screen = *engine::GameObject::Create("WriteQuestionUI", &content)->AddComponent<WriteQuestionUIController>();
    screen.bgImageController = &background;
    screen.freeHandPopupTemplate = FreeHandSettingPopupWindowPrefab::Template();
    BuildQuestionParts(content, screen);
    BuildAnswerParts(content, screen, false); // the test's answers are the player's own

    // How-to pages by index: 0 the total test, 1 the read questions, 2 the write questions.
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    using Pages = SceneOperatingInstructionController::Pages;
    // The order is the index used to choose a page, so entries must not be swapped. The single
    // name set next is entry 0, which makes the total test's page the starting one.
    howTo.webViewNames = {Pages::QuestionTotal, Pages::QuestionRead, Pages::QuestionWrite};
    howTo.webViewName = Pages::QuestionTotal;
    screen.sceneOperatingInstructionController = &howTo;

    // Both controllers receive the same how-to component, so a page chosen through one is also the
    // page the other sees.
    auto& controller = *holder.AddComponent<WriteQuestionSceneStateController>();
    controller.writeQuestionUI = &screen;
    controller.sceneOperatingInstructionController = &howTo;
}

} // namespace game
