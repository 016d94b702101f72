/*
 * Builds the developer question viewer: a heading, a sentence on a dark sheet with readings and an
 * underline, and four buttons to step through questions and levels. The sentence object carries
 * the text, the ruby component and the underline controller together, and the view controller
 * receives pointers to all three. Both controllers are made before the widgets, whose handlers and
 * references depend on them. The heading and sentence start empty.
 */
#include "DebugQuestionViewScene.h"

#include "SceneRows.h"
#include "Controllers/Develop/DebugQuestion/DebugQuestionViewController.h"
#include "Controllers/Develop/DebugQuestion/DebugQuestionViewSceneStateController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Prefabs/RubyTextPrefab.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "Views/UnderLineController.h"
#include "Views/ruby_text.h"

namespace game {
namespace {
using Rows = SceneRows;
using Self = DebugQuestionViewScene;

constexpr float TitleBarTop = Rows::HeaderHeight + 24;
constexpr float TextTop = 48;
// The sheet of 420 less 48 at top and bottom gives 324. At 88 a line, font size 44 times spacing
// 2, three full lines fit.
constexpr float TextHeight = Self::SheetHeight - 2 * TextTop;
// 200 + 420 + 40 = 660, so the buttons follow the sheet when its height changes.
constexpr float ButtonsTop = Self::SheetTop + Self::SheetHeight + 40;
constexpr float ButtonHeight = 96;
// The sentence's words on the dark sheet; the target stands out in white.
constexpr engine::Color SentenceColor = Theme::Rule;

void BuildSentence(engine::GameObject& content, DebugQuestionViewController& view)
{
    engine::GameObject& sheet = Rows::TopRow(content, "QuestionSheet", Self::SheetTop, {Rows::RowWidth, Self::SheetHeight});
    UiLayout::Panel(sheet, Theme::Ink);
    engine::GameObject& sentence = Rows::TopRow(sheet, "QuestionText", TextTop, {Rows::RowWidth - 56, TextHeight});
    engine::Text& text =
        UiLayout::Label(sentence, u"", Self::SentenceFontSize, SentenceColor, engine::TextAnchor::UpperLeft);
    // The double spacing leaves room between the lines for the readings.
    text.SetLineSpacing(Self::SentenceLineSpacing);
    text.SetSupportRichText(true);
    auto& ruby = *sentence.AddComponent<ruby_text>();
    ruby.pfRubyPrefab = RubyTextPrefab::Shared();
    auto& underline = *sentence.AddComponent<UnderLineController>();
    // The line is a child of the sentence, so its position is measured in the same rectangle as
    // the text.
    engine::GameObject& line = *engine::GameObject::Create("UnderLine", &sentence);
    engine::Image& lineImage = *line.AddComponent<engine::Image>();
    lineImage.SetColor(Theme::Vermilion);
    lineImage.SetRaycastTarget(false);
    engine::RectTransform& lineRect = line.transform();
    lineRect.SetAnchorMin({0.5f, 0.5f});
    lineRect.SetAnchorMax({0.5f, 0.5f});
    // With the pivot at its left end the line keeps its start and grows to the right when its
    // width changes. The first size, 44 by 5, is one character wide.
    lineRect.SetPivot({0, 0.5f});
    lineRect.SetSizeDelta({static_cast<float>(Self::SentenceFontSize), 5});
    // Measured up from the centre of the text box: 324 / 2 - 44 * 2 / 2 = 118 is the middle of the
    // first line.
    const float firstLineCentre = TextHeight / 2 - Self::SentenceFontSize * Self::SentenceLineSpacing / 2;
    // About half a character lower, 118 - 22.88 = 95.12, the line lies just under the glyphs. The
    // factor scales with the font size, so a larger font keeps the underline in place.
    lineRect.SetAnchoredPosition({0, firstLineCentre - Self::SentenceFontSize * 0.52f});
    underline.baseText = &text;
    underline.targetRectTransform = &lineRect;
    view.questionText = &text;
    view.questionRuby = &ruby;
    view.questionUnderLine = &underline;
}

void BuildButtons(engine::GameObject& content, DebugQuestionViewController& view)
{
    // Two equal buttons share the row with one Gap between them. In a row of 600 with a gap of 20,
    // half would be 290 and the centres -155 and 155, so the buttons would span -300 to -10 and 10
    // to 300.
    const float half = (Rows::RowWidth - Theme::Gap) / 2;
    const float left = -(half + Theme::Gap) / 2;
    const float right = (half + Theme::Gap) / 2;
    // The level buttons form a second row under the question buttons, one Gap below them.
    const float second = ButtonsTop + ButtonHeight + Theme::Gap;
    Rows::WideButton(content, "PrevQuestionButton", ButtonsTop, {half, ButtonHeight}, u"前の問題", false, left)
        .onClick.Add(view, [&view] { view.OnClickPrevQuestionViewChange(); });
    Rows::WideButton(content, "NextQuestionButton", ButtonsTop, {half, ButtonHeight}, u"次の問題", true, right)
        .onClick.Add(view, [&view] { view.OnClickNextQuestionViewChange(); });
    Rows::WideButton(content, "PrevLevelButton", second, {half, ButtonHeight}, u"前のレベル", false, left)
        .onClick.Add(view, [&view] { view.OnClickPrevQuestionLevelChange(); });
    Rows::WideButton(content, "NextLevelButton", second, {half, ButtonHeight}, u"次のレベル", false, right)
        .onClick.Add(view, [&view] { view.OnClickNextQuestionLevelChange(); });
}
} // namespace

void DebugQuestionViewScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    engine::GameObject& holder =
        UiLayout::Fill(layout.gameArea->gameObject(), "DebugQuestionViewSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *holder.AddComponent<DebugQuestionViewSceneStateController>();
    auto& view = *holder.AddComponent<DebugQuestionViewController>();
    screen.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    screen.dbgQuestionViewController = &view;
    // The title has an empty handler, so only the return button acts here.
    Rows::Header(content, u"問題確認", u"戻る", screen, [&screen] { screen.OnClickReturnButton(); }, [] {});
    engine::GameObject& titleBar = Rows::TopRow(content, "DebugTitleBar", TitleBarTop, {Rows::RowWidth, 56});
    view.debugTitleBarText = &UiLayout::Label(titleBar, u"", Theme::TitleFontSize, Theme::Indigo);
    view.debugTitleBarText->SetFontStyle(engine::FontStyle::Bold);
    BuildSentence(content, view);
    BuildButtons(content, view);
}

} // namespace game
