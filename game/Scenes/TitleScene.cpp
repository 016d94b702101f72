/*
 * Builds the title menu under the banner layout's game area: canvas, game area, holder, then the
 * content with all visible parts. The controller component is added to the holder before the
 * parts, because the helpers write widget addresses into it and bind clicks to it by reference.
 * Parts sit at fixed distances from the top of the content instead of in a column, so a change of
 * one height means checking the positions below it. Most of the scene-changing buttons are also
 * entered in a list with their target scene and badge.
 */
#include "TitleScene.h"

#include "SceneRows.h"
#include "Controllers/Commons/UI/AndroidBackKeyEventHandler.h"
#include "Controllers/Title/TittleSceneStateController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Prefabs/LoginBonusPopupWindowPrefab.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

#include <iterator>

namespace game {
namespace {
using Controller = TittleSceneStateController;
using Rows = SceneRows;
using SceneType = Controller::SceneType;

// Distances from the top of the content. The emblem spans 118 to 368, the name starts at 392, the
// main button spans 612 to 736, the game button 760 to 864, and the small buttons 892 to 984. No
// band may run into the next, since nothing moves them apart.
constexpr float EmblemTop = 118;
constexpr float EmblemSize = 250;
constexpr float NameTop = 392;
constexpr float MainTop = 612;
constexpr float MainHeight = 124;
constexpr float GameTop = 760;
constexpr float GameHeight = 104;
constexpr float SmallTop = 892;
constexpr float SmallHeight = 92;

engine::Shape& Disc(engine::GameObject& parent, std::string name, float size, engine::Color fill)
{
    engine::Shape& disc = *UiLayout::Centred(parent, std::move(name), {size, size}).AddComponent<engine::Shape>();
    disc.SetShapeType(engine::Shape::ShapeType::Ellipse);
    disc.SetFillColor(fill);
    // The disc is decoration, so it must not catch taps meant for something else.
    disc.SetRaycastTarget(false);
    return disc;
}

// A vermilion seal with the kanji over the game's name and the line under it.
void BuildEmblem(engine::GameObject& content)
{
    engine::GameObject& emblem = Rows::TopRow(content, "Emblem", EmblemTop, {EmblemSize, EmblemSize});
    Disc(emblem, "Halo", EmblemSize, Theme::PaperShade);
    // The seal is 222 across on a halo of 250, which leaves a ring of 14 units showing all round.
    // It is made after the halo so that it lies on top.
    engine::Shape& seal = Disc(emblem, "Seal", EmblemSize - 28, Theme::Vermilion);
    seal.SetOutlineColor(Theme::VermilionDeep);
    seal.SetOutlineWidth(6);
    engine::Text& kanji = UiLayout::Label(UiLayout::Fill(seal.gameObject(), "Kanji"), u"漢", 150, Theme::Paper);
    kanji.SetFontStyle(engine::FontStyle::Bold);

    // The three parts hang off NameTop: the name fills 392 to 488, the rule 496 to 500 and the
    // tagline 512 to 560, which ends above the main button at 612. Moving NameTop moves them
    // together.
    engine::GameObject& name = Rows::TopRow(content, "GameName", NameTop, {Rows::RowWidth, 96});
    engine::Text& title = UiLayout::Label(name, u"Quorrin2", 76, Theme::Ink);
    title.SetFontStyle(engine::FontStyle::Bold);
    engine::GameObject& rule = Rows::TopRow(content, "NameRule", NameTop + 104, {300, 4});
    rule.AddComponent<engine::Image>()->SetColor(Theme::Vermilion);
    engine::GameObject& tagline = Rows::TopRow(content, "Tagline", NameTop + 120, {Rows::RowWidth, 48});
    UiLayout::Label(tagline, u"大人の漢字力診断", Theme::TitleFontSize, Theme::Indigo);
}

// Makes a menu button and records it with its scene and badge in sceneButtons, so the controller
// can handle these buttons as a group. The button is returned so that the caller can bind the
// click, which differs for each. The offset x is measured from the centre of the row.
engine::Button& SceneButton(engine::GameObject& content, Controller& title, std::string name, float top,
    engine::Vector2 size, const std::u16string& label, SceneType scene, float x = 0)
{
    engine::Button& button = Rows::WideButton(content, std::move(name), top, size, label, false, x);
    title.sceneButtons.push_back({scene, &button, &Rows::ComingBadge(button.gameObject(), size.x)});
    return button;
}

void BuildButtons(engine::GameObject& content, Controller& title)
{
    // The main button is made directly and not through SceneButton, so it has no badge and no
    // entry in sceneButtons.
    engine::Button& dictation =
        Rows::WideButton(content, "DictationQuestionButton", MainTop, {Rows::RowWidth, MainHeight}, u"漢字力診断", true);
    UiLayout::ButtonLabel(dictation).SetFontSize(Theme::TitleFontSize + 8);
    dictation.onClick.Add(title, [&title] { title.OnClickDictationQuestionButton(); });
    SceneButton(content, title, "KanjiGameButton", GameTop, {Rows::RowWidth, GameHeight}, u"漢字ゲーム",
        SceneType::KanjiGameTopMenu)
        .onClick.Add(title, [&title] { title.OnClickKanjiGameButton(); });
    // Three buttons and two gaps fill the row exactly. With a row of 600 and a gap of 12, for
    // example, each button would be 192 wide and the centres would lie at -204, 0 and 204, so the
    // outer edges meet -300 and 300.
    const float third = (Rows::RowWidth - 2 * Theme::Gap) / 3;
    const float step = third + Theme::Gap;
    SceneButton(content, title, "ChronologyButton", SmallTop, {third, SmallHeight}, u"実績", SceneType::Chronology,
        -step)
        .onClick.Add(title, [&title] { title.OnClickChronologyButton(); });
    SceneButton(content, title, "PlayerSettingButton", SmallTop, {third, SmallHeight}, u"設定",
        SceneType::PlayerSetting)
        .onClick.Add(title, [&title] { title.OnClickPlayerSettingButton(); });
    SceneButton(content, title, "HelpButton", SmallTop, {third, SmallHeight}, u"ヘルプ", SceneType::Help, step)
        .onClick.Add(title, [&title] { title.OnClickHelpButton(); });
}

void BuildInformationButton(engine::GameObject& content, Controller& title)
{
    // The centre lies 60 units in from the right edge and the disc is 64 wide, so 28 units remain
    // at the side, the same as at the top.
    engine::GameObject& info = Rows::TopRow(content, "InfomationButton", 28, {64, 64}, Rows::ScreenWidth / 2 - 60);
    engine::Shape& ring = *info.AddComponent<engine::Shape>();
    ring.SetShapeType(engine::Shape::ShapeType::Ellipse);
    ring.SetFillColor(Theme::Paper);
    ring.SetOutlineColor(Theme::InkSoft);
    ring.SetOutlineWidth(Theme::Outline);
    engine::Text& mark = UiLayout::Label(UiLayout::Fill(info, "Text"), u"i", Theme::TitleFontSize, Theme::InkSoft);
    mark.SetFontStyle(engine::FontStyle::Bold);
    engine::Button& button = *info.AddComponent<engine::Button>();
    // The ring is both the visible shape and the button's graphic. Unlike the emblem's discs, it
    // keeps its raycast setting, since it has to receive the tap.
    button.SetTargetGraphic(&ring);
    button.onClick.Add(title, [&title] { title.OnClickInfomationButton(); });
}

// Hidden on every load: the developer screens and probes are out of a player's reach.
void BuildDeveloperGroups(engine::GameObject& content, Controller& title)
{
    struct Entry {
        const char* name;
        const char16_t* label;
        void (Controller::*click)();
    };
    // Order in this table decides the place in the grid: even entries go left, odd entries right,
    // two to a row. A new entry needs only a name, a label and a controller method.
    static constexpr Entry Entries[] {
        {"DebugQuestionViewButton", u"問題確認", &Controller::OnClickDebugQuestionViewButton},
        {"DebugListTestButton", u"リストテスト", &Controller::OnClickDebugListTestButton},
        {"DebugWevViewButton", u"操作説明", &Controller::OnClickDebugWevViewButton},
        {"DebugAdInterstitialButton", u"全画面広告", &Controller::OnClickDebugAdInterstitialButton},
        {"DebugAdRewardVideoButton", u"動画広告", &Controller::OnClickDebugAdRewardVideoButton},
        {"DebugIndicatorButton", u"読み込み表示", &Controller::OnClickDebugIndicatorButton},
    };
    engine::GameObject& buttons = UiLayout::Fill(content, "DebugButtons");
    const float half = (Rows::RowWidth - Theme::Gap) / 2;
    for (int i = 0; i < static_cast<int>(std::size(Entries)); ++i) {
        const Entry& entry = Entries[i];
        // Integer division gives the row: entries 2 and 3 both yield 1 and sit one button height
        // and one gap below the first pair. The horizontal offset is half a button plus half a
        // gap, so the gap is centred on the screen.
        const float top = 16 + static_cast<float>(i / 2) * (64 + Theme::Gap);
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (half + Theme::Gap) / 2;
        Rows::WideButton(buttons, entry.name, top, {half, 64}, entry.label, false, x)
            .onClick.Add(title, [&title, click = entry.click] { (title.*click)(); });
    }
    // One parent holds all six buttons, so a single switch covers them. The build date is a child
    // of the content and not of that group, which is why it has a field of its own.
    title.debugButtons = &buttons;
    title.debugBuildDate = &Rows::TopRow(content, "DebugBuildDate", 1040, {Rows::RowWidth, 32});
}
} // namespace

void TitleScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    engine::GameObject& holder = UiLayout::Fill(layout.gameArea->gameObject(), "TittleSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& title = *holder.AddComponent<Controller>();
    title.customAreaLayout = &layout;
    title.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    title.loginBonusPopupTemplate = LoginBonusPopupWindowPrefab::Template();
    auto& backKey = *holder.AddComponent<AndroidBackKeyEventHandler>();
    backKey.OnClickBackKey.Add(title, [&title] { title.OnClickBackKey(); });
    BuildEmblem(content);
    BuildButtons(content, title);
    BuildInformationButton(content, title);
    BuildDeveloperGroups(content, title);
}

} // namespace game
