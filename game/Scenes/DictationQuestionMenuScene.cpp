/*
 * Builds the menu of the kanji test: a record panel with a rate bar, then the buttons that open
 * the tests, the review and the ranking, and a note. One controller on the holder takes every tap
 * and also receives the pointers to the values it shows. The panel has a fixed place, while the
 * tops below the first button are added up as the buttons are made, so their order in the code is
 * their order on the screen.
 */
#include "DictationQuestionMenuScene.h"

#include "SceneRows.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/DictationQuestion/DictationQuestionMenuStateController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
using Controller = DictationQuestionMenuStateController;
using Rows = SceneRows;

constexpr float StatusTop = 120;
constexpr float StatusHeight = 330;
constexpr float ButtonsTop = 476;
constexpr float BigButtonHeight = 112;
constexpr float ButtonHeight = 96;
// A button of 96 plus a gap of 20; raise it together with ButtonHeight or the rows close up.
constexpr float ButtonStep = 116;

// Makes the rate bar from a slider that only displays. The slider drives the width of the fill
// over the track, so at a value of 25 a quarter of the bar is coloured.
void BuildRateBar(engine::GameObject& sheet, Controller& menu)
{
    engine::GameObject& bar = Rows::TopRow(sheet, "RateBar", 208, {Rows::RowWidth - 48, 18});
    // Square ends: a rounded fill would spill past the bar's start at low rates.
    UiLayout::Backdrop(bar, "Track", Theme::PaperShade);
    engine::GameObject& fill = UiLayout::Fill(bar, "Fill");
    fill.AddComponent<engine::Image>()->SetColor(Theme::Vermilion);
    fill.GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto& slider = *bar.AddComponent<engine::Slider>();
    // Without this the player could drag the rate.
    slider.SetInteractable(false);
    slider.SetMinValue(0);
    // The range is 0 to 100, so a percentage can be set as it is, without scaling.
    slider.SetMaxValue(100);
    slider.SetFillRect(&fill.transform());
    // Starts the bar empty without calling change listeners.
    slider.SetValueWithoutNotify(0);
    menu.rightAnswerPercentageSlider = &slider;
}

// Inside the panel of 330 the parts go down in fixed steps: values at 72 and 136, the bar from 208
// to 226, the dividing rule at 250 and the coins at 256. A new row means shifting those below it.
void BuildStatus(engine::GameObject& content, Controller& menu)
{
    engine::GameObject& sheet = Rows::Sheet(content, "StatusPanel", StatusTop, StatusHeight, u"あなたの記録");
    menu.diagnoseCountText = &Rows::ValueRow(sheet, "DiagnoseCount", 72, u"総合テストの回数");
    menu.rightAnswerPercentageText = &Rows::ValueRow(sheet, "RightAnswerPercentage", 136, u"正答率");
    BuildRateBar(sheet, menu);
    engine::GameObject& rule = Rows::TopRow(sheet, "CoinRule", 250, {Rows::RowWidth - 48, 2});
    rule.AddComponent<engine::Image>()->SetColor(Theme::Rule);
    menu.coinCountText = &Rows::ValueRow(sheet, "CoinCount", 256, u"コイン");
}

// A button over the full row width; only the main test passes a height of its own.
engine::Button& MenuButton(engine::GameObject& content, std::string name, float top, const std::u16string& label,
    bool primary, float height = ButtonHeight)
{
    return Rows::WideButton(content, std::move(name), top, {Rows::RowWidth, height}, label, primary);
}

void BuildButtons(engine::GameObject& content, Controller& menu)
{
    engine::Button& total = MenuButton(content, "TotalQuestionButton", ButtonsTop, u"総合テスト", true, BigButtonHeight);
    UiLayout::ButtonLabel(total).SetFontSize(Theme::TitleFontSize);
    total.onClick.Add(menu, [&menu] { menu.OnClickTotalQuestionButton(); });
    // Running top of the next row: 476 + 112 + 20 = 608 for the pair, then 724 for the review, 840
    // for the ranking and 956 for the note.
    float top = ButtonsTop + BigButtonHeight + 20;
    const float half = (Rows::RowWidth - Theme::Gap) / 2;
    // Each half button's centre lies this far from the middle, which leaves exactly one Gap
    // between the two.
    const float offset = (half + Theme::Gap) / 2;
    engine::Button& write = Rows::WideButton(content, "WriteQuestionButton", top, {half, ButtonHeight}, u"書き問題",
        false, -offset);
    write.onClick.Add(menu, [&menu] { menu.OnClickWriteQuestionButton(); });
    engine::Button& read = Rows::WideButton(content, "ReadQuestionButton", top, {half, ButtonHeight}, u"読み問題",
        false, offset);
    read.onClick.Add(menu, [&menu] { menu.OnClickReadQuestionButton(); });
    top += ButtonStep;
    engine::Button& review = MenuButton(content, "ReviewQuestionButton", top, u"チェック問題", false);
    review.onClick.Add(menu, [&menu] { menu.OnClickReviewQuestionButton(); });
    // The review button is the only one the controller keeps a pointer to, so it alone can be
    // changed later through the menu's fields.
    menu.reviewButton = &review;
    top += ButtonStep;
    engine::Button& score = MenuButton(content, "ScoreButton", top, u"ランキング", false);
    score.onClick.Add(menu, [&menu] { menu.OnClickScoreButton(); });
    engine::GameObject& note = Rows::TopRow(content, "Note", top + ButtonStep, {Rows::RowWidth, 80});
    UiLayout::Label(note, u"総合テストは、記憶問題と読み書き16問で\n漢字力を診断します。", Theme::BodyFontSize - 4,
        Theme::InkSoft);
}
} // namespace

void DictationQuestionMenuScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    engine::GameObject& holder = UiLayout::Fill(layout.gameArea->gameObject(), "DictationQuestionMenuStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& menu = *holder.AddComponent<Controller>();
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = SceneOperatingInstructionController::Pages::DictationMenu;
    menu.sceneOperatingInstructionController = &howTo;
    menu.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    // The title opens the how-to page through its own controller, while the return tap goes to the
    // menu.
    Rows::Header(content, u"漢字力診断", u"戻る", menu, [&menu] { menu.OnClickReturnButton(); },
        [&howTo] { howTo.OnClickTittleButton(); });
    BuildStatus(content, menu);
    BuildButtons(content, menu);
}

} // namespace game
