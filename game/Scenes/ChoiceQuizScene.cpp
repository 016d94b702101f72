/*
 * Builds the common parts of the choice quizzes: title bar, sentence, timer row, answer button,
 * choices and judgement marks. Each part stores its widgets in the ChoiceQuizView it is given, and
 * the caller supplies the behaviour as Actions. Refill, answer and choice presses are wrapped by
 * the view's inputLock, while the finish action is passed on as it is. Build makes the whole
 * screen; BuildHeaderAndTimer makes only the upper controls, for a screen that lays out the rest
 * itself. The judgement view is built last so that it lies over the sentence.
 */
#include "ChoiceQuizScene.h"

#include <algorithm>

#include "Commons/Const.h"
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizView.h"
#include "Core/GameObject.h"
#include "Framework/TextFormat.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Outline.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "Views/GameBonusScoreController.h"
#include "SceneRows.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/SelectionButtonController.h"
#include "Views/SelectionButtonWithInfoController.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "Views/UnderLineController.h"
#include "Views/ruby_text.h"

namespace game {
namespace {
using Self = ChoiceQuizScene;

constexpr float Margin = 20;
// The timer row puts the gauge at the left edge and the refill button at the right, together 430 +
// 150 = 580 pixels, so this width must stay above that to leave a gap.
constexpr float RowWidth = Self::ScreenWidth - 2 * Margin;
constexpr float GaugeWidth = 430;
constexpr float GaugeHeight = 36;
constexpr float RefillWidth = 150;
constexpr float RowButtonHeight = 64;
constexpr float ChoiceWidth = 560;
constexpr float ChoiceGap = 24;
constexpr float SentenceLineSpacing = 1.9f;
constexpr engine::Color Sheet {1, 1, 1, 1};
constexpr engine::Color Veil {1, 1, 1, 0.35f};

// Raycasts are off so that a picture lying over a button does not take the button's touches.
engine::Image& Picture(engine::GameObject& object, const std::string& sprite)
{
    engine::Image& image = *object.AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Shared().Load(sprite));
    image.SetRaycastTarget(false);
    return image;
}

void BuildSentence(engine::GameObject& content, ChoiceQuizView& screen, const Self::Layout& layout)
{
    engine::GameObject& panel = Self::TopRow(content, "SentencePanel", layout.sentenceTop, RowWidth, layout.sentenceHeight);
    UiLayout::Panel(panel, Sheet).SetRaycastTarget(false);
    engine::GameObject& sentence = UiLayout::Fill(panel, "QuestionText");
    constexpr float padding = 48; // room above the first line for its readings
    // Both directions shrink by 48, and the same padding comes off the height given to
    // FuriganaSentence. A panel of 250 leaves 202 pixels for the text and its readings.
    sentence.transform().SetSizeDelta({-48, -padding});
    const auto parts = SceneRows::FuriganaSentence(sentence, layout.sentenceFontSize, SentenceLineSpacing,
        layout.sentenceHeight - padding);
    screen.questionText = &parts.text;
    screen.ruby = &parts.ruby;
    screen.questionUnderLine = &parts.underline;
}

// The popup hangs on the gauge's bar. Its anchors are at the bar's left end, halfway up, so x 0 is
// that end and y 44 lifts it above the bar.
void BuildBonusPopup(engine::GameObject& bar, ChoiceQuizView& screen)
{
    engine::GameObject& holder = UiLayout::Fill(bar, "BonusScore");
    auto& bonus = *holder.AddComponent<GameBonusScoreController>();
    engine::GameObject& popup = *engine::GameObject::Create("BonusScoreText", &holder);
    engine::RectTransform& rect = popup.transform();
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    rect.SetSizeDelta({120, 50});
    rect.SetAnchoredPosition({0, 44});
    engine::Text& label = UiLayout::Label(popup, u"", Theme::ButtonFontSize, Theme::Vermilion);
    label.SetFontStyle(engine::FontStyle::Bold);
    popup.AddComponent<engine::Outline>()->SetEffectColor(Theme::OnAccent);
    bonus.bonusScoreObject = &popup;
    bonus.bonusScoreText = &label;
    screen.bonsuScoreScript = &bonus;
}

// Adds exactly one script, the plain one or the derived one with an info label. The caller gets
// the base type either way and fills the common fields without knowing which it is. The info label
// starts hidden.
SelectionButtonController& AddSelectionScript(engine::GameObject& object, bool withInfo)
{
    if (!withInfo)
        return *object.AddComponent<SelectionButtonController>();
    auto& script = *object.AddComponent<SelectionButtonWithInfoController>();
    engine::GameObject& info = UiLayout::Fill(object, "InfoText");
    info.transform().SetSizeDelta({-24, -12});
    script.infoText = &UiLayout::Label(info, u"", Theme::BodyFontSize, Theme::Vermilion, engine::TextAnchor::LowerRight);
    info.SetActive(false);
    return script;
}

} // namespace

// The title starts empty and is reached later through screen.titleText. The bar is returned so
// that a caller can add more to it.
engine::GameObject& ChoiceQuizScene::Header(
    engine::GameObject& content, ChoiceQuizView& screen, const std::function<void()>& onFinish)
{
    engine::GameObject& header = Self::TopRow(content, "Header", 0, Self::ScreenWidth, Self::HeaderHeight);
    header.AddComponent<engine::Image>()->SetColor(Theme::Ink);
    engine::GameObject& title = UiLayout::Centred(header, "TitleText", {360, Self::HeaderHeight});
    screen.titleText = &UiLayout::Label(title, u"", Theme::TitleFontSize, Theme::OnAccent);
    screen.titleText->SetFontStyle(engine::FontStyle::Bold);
    SceneRows::HeaderLeftButton(header, "FinishButton", u"終了", screen, onFinish);
    return header;
}

void ChoiceQuizScene::BuildHeader(engine::GameObject& content, ChoiceQuizView& screen, const Self::Actions& actions)
{
    Header(content, screen, actions.finish);
}

void ChoiceQuizScene::TimerRow(
    engine::GameObject& content, ChoiceQuizView& screen, float top, const std::function<void()>& refillAction)
{
    engine::GameObject& row = Self::TopRow(content, "TimerRow", top, RowWidth, RowButtonHeight);
    SceneWidgetPrefabs::TimerGauge(row, screen.answerTimerScript, {GaugeWidth, GaugeHeight},
        {-RowWidth / 2 + GaugeWidth / 2, 0});
    // The path is looked up by name and used at once, so TimerGauge must have built its objects in
    // this row before this line.
    engine::RectTransform& bar = *row.transform().Find("TimerGauge/Bar");
    screen.timerGaugeBgRectTransform = &bar;
    BuildBonusPopup(bar.gameObject(), screen);

    engine::GameObject& refill =
        UiLayout::Centred(row, "TimerResetButton", {RefillWidth, RowButtonHeight}, {RowWidth / 2 - RefillWidth / 2, 0});
    engine::Button& button = UiLayout::Button(refill, u"", UiLayout::ButtonStyle::Secondary);
    // The button's label holds the coin cost at the right, and the caption is a separate label at
    // the left. Rich text is on for the cost, so markup in it is interpreted.
    engine::Text& coins = UiLayout::ButtonLabel(button);
    coins.SetAlignment(engine::TextAnchor::MiddleRight);
    coins.SetSupportRichText(true);
    coins.transform().SetSizeDelta({-24, 0});
    engine::GameObject& caption = UiLayout::Fill(refill, "Caption");
    caption.transform().SetSizeDelta({-24, 0});
    UiLayout::Label(caption, u"時間", Theme::BodyFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft)
        .SetFontStyle(engine::FontStyle::Bold);
    coins.SetText(TextFormat::Format(u"{0}", Const::TimerStopUseCoin));
    button.onClick.Add(screen, screen.inputLock.WhileOpen(refillAction));
    screen.timerResetButton = &button;
    screen.timerButtonCoinText = &coins;
}

// Of the layout only gaugeTop is read. The answer button gets a row of its own 76 pixels below the
// timer row's top, 64 for that row and 12 for the gap, and is flush with the right edge.
void ChoiceQuizScene::BuildTimerRow(engine::GameObject& content, ChoiceQuizView& screen, const Self::Layout& layout,
    const Self::Actions& actions)
{
    TimerRow(content, screen, layout.gaugeTop, actions.timerRefill);
    engine::GameObject& watchRow =
        Self::TopRow(content, "WatchAnswerRow", layout.gaugeTop + RowButtonHeight + 12, RowWidth, RowButtonHeight);
    engine::GameObject& watch =
        UiLayout::Centred(watchRow, "WatchAnswerButton", {200, RowButtonHeight}, {RowWidth / 2 - 100, 0});
    engine::Button& watchButton = UiLayout::Button(watch, u"答え", UiLayout::ButtonStyle::Primary);
    watchButton.onClick.Add(screen, screen.inputLock.WhileOpen(actions.watchAnswer));
    screen.watchAnswerButton = &watchButton;
    screen.watchAnswerButtonText = &UiLayout::ButtonLabel(watchButton);
}

void ChoiceQuizScene::ChoiceButton(engine::GameObject& parent, ChoiceQuizView& screen, int index, const ChoiceBox& box,
    const std::function<void(int)>& choice)
{
    engine::GameObject& object =
        Self::TopRow(parent, "ChoiceButton" + std::to_string(index), box.top, box.width, box.height);
    // TopRow centres the button, so the position is set again with the column's x; the y is the
    // same as before.
    object.transform().SetAnchoredPosition({box.x, -box.top});
    auto& shape = *object.AddComponent<engine::Shape>();
    shape.SetShapeType(engine::Shape::ShapeType::RoundedRectangle);
    // Half the shorter side gives fully rounded ends at whatever size the button has.
    shape.SetCornerRadius(std::min(box.width, box.height) / 2);
    shape.SetOutlineWidth(Theme::Outline);
    engine::Text& label = UiLayout::Label(UiLayout::Fill(object, "Text"), u"", box.fontSize, Theme::Ink);
    label.SetFontStyle(engine::FontStyle::Bold);
    SelectionButtonController& script = AddSelectionScript(object, box.info);
    script.buttonIndex = index;
    script.buttonShape = &shape;
    script.buttonText = &label;
    // A square of the shorter side, so the cross fits inside the button without being stretched.
    const float mark = std::min(box.width, box.height);
    engine::GameObject& cross = UiLayout::Centred(object, "Batsu", {mark, mark});
    Picture(cross, "Textures/Marks/batsu");
    script.overrideImageObject = &cross;
    auto& button = *object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&shape);
    // With no transition, the button does not tint the shape itself when pressed or disabled, so
    // the shape's colours stay under the control of the code that holds it.
    button.SetTransition(engine::Selectable::Transition::None);
    // The choice function and index are captured by value. Actions may be a temporary, as it is in
    // BushuChoiceQuestionScene, and a reference to its member would dangle once Build returned.
    button.onClick.Add(screen, screen.inputLock.WhileOpen([choice, index] { choice(index); }));
    // Both lists are appended to, so position equals buttonIndex only when the choices are added
    // in order from 0 to a view whose lists are still empty.
    screen.choiceButtons.emplace_back(&button);
    screen.selectionButtonScripts.emplace_back(&script);
}

void ChoiceQuizScene::BuildRightAnswerView(engine::GameObject& content, ChoiceQuizView& screen, const Self::Layout& layout)
{
    JudgementView(content, screen, layout.sentenceTop + layout.sentenceHeight);
}

// Covers the area from the title bar down to bottom, which Build sets to the sentence's lower
// edge. The veil lets touches through. Since the view and both marks start inactive, showing a
// result takes activating the view as well as the mark wanted.
void ChoiceQuizScene::JudgementView(engine::GameObject& content, ChoiceQuizView& screen, float bottom)
{
    engine::GameObject& view = Self::TopRow(content, "RightAnswerView", Self::HeaderHeight, Self::ScreenWidth,
        bottom - Self::HeaderHeight);
    engine::Image& veil = *view.AddComponent<engine::Image>();
    veil.SetColor(Veil);
    veil.SetRaycastTarget(false);
    const auto mark = [&view](std::string name, const std::string& sprite) -> engine::GameObject& {
        engine::GameObject& object = UiLayout::Centred(view, std::move(name), {280, 280});
        Picture(object, sprite);
        object.SetActive(false);
        return object;
    };
    screen.maruImageObject = &mark("MaruImage", "Textures/Marks/maru");
    screen.sankakuImageObject = &mark("SankakuImage", "Textures/Marks/sankaku");
    screen.rightAnswerViewObj = &view;
    view.SetActive(false);
}

engine::GameObject& ChoiceQuizScene::TopRow(
    engine::GameObject& parent, std::string name, float top, float width, float height)
{
    engine::GameObject& child = *engine::GameObject::Create(std::move(name), &parent);
    // Top-centre anchors and pivot make top the distance down from the parent's upper edge, with y
    // negative because it grows upwards.
    engine::RectTransform& rect = child.transform();
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({0, -top});
    return child;
}

void ChoiceQuizScene::BuildHeaderAndTimer(
    engine::GameObject& content, ChoiceQuizView& screen, float gaugeTop, const Actions& actions)
{
    // The other layout fields keep their defaults, as neither call below reads them. Of the
    // actions, choice is not used here.
    Layout layout;
    layout.gaugeTop = gaugeTop;
    BuildHeader(content, screen, actions);
    BuildTimerRow(content, screen, layout, actions);
}

void ChoiceQuizScene::Build(engine::GameObject& content, ChoiceQuizView& screen, const Layout& layout, const Actions& actions)
{
    BuildHeader(content, screen, actions);
    BuildSentence(content, screen, layout);
    BuildTimerRow(content, screen, layout, actions);
    // The 168 pixels are the timer row's 64, a gap of 12, the answer row's 64 and a gap of 28.
    const float choicesTop = layout.gaugeTop + 2 * RowButtonHeight + 40;
    // At least one column, since a count of 0 would divide by zero in the width and in the
    // remainder below.
    const int columns = std::max(1, layout.choiceColumns);
    // What is left after the gaps is shared equally: one column gets 560, two get (560 - 24) / 2 =
    // 268 each.
    const float width = (ChoiceWidth - ChoiceGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    for (int i = 0; i < layout.choiceCount; ++i) {
        // The column is an offset from the middle, so the grid is centred. With two columns it is
        // -0.5 or 0.5, giving x = 292 * -0.5 = -146 and 146. Choice 3 is then in the right column
        // of the second row, as 3 / 2 is 1 in whole numbers. A last row that is not full begins at
        // the left.
        const float column = static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2;
        const float top = choicesTop + layout.choicePitch * static_cast<float>(i / columns);
        ChoiceButton(content, screen, i,
            {(width + ChoiceGap) * column, top, width, layout.choiceHeight, layout.choiceFontSize, layout.choiceInfo},
            actions.choice);
    }
    BuildRightAnswerView(content, screen, layout);
}

} // namespace game
