/*
 * Builds the settings screen: a header, then titled groups of controls, then a list of apps, all
 * in one column. Controls report changes to the UI component through listeners, and the UI
 * component keeps pointers to the controls whose state it has to show. The header's taps go to the
 * state controller and the how-to controller. Build creates these components before the header and
 * body, since the listeners attached there refer to them.
 */
#include "PlayerSettingScene.h"

#include "SceneRows.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/PlayerSetting/PlayerSettingStateController.h"
#include "Controllers/PlayerSetting/PlayerSettingUIController.h"
#include "Controllers/PlayerSetting/TolvakAppListCellController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/Dropdown.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "Views/Buttons/ToggleSE.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Prefabs/FreeHandSettingPopupWindowPrefab.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SettingControls.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiColumn.h"
#include "Views/Theme/UiLayout.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {
using Rows = SceneRows;
using UI = PlayerSettingUIController;

constexpr float GroupPadding = 16;
constexpr float CaptionHeight = 44;
constexpr float ControlWidth = 290;
constexpr float SmallButtonHeight = 72;
constexpr float CellHeight = 96;
// Counts the standard background as well as the numbered ones, so the dropdown has 11 entries.
constexpr int BackgroundCount = 11;
constexpr engine::Color White {1, 1, 1, 1};

struct RowButton {
    std::string name;
    std::u16string label;
    std::function<void()> onClick;
};

// A white panel in the column holding its own column of rows, with a caption when one is given.
void Group(UiColumn& column, std::string name, const std::u16string& caption, const std::function<void(UiColumn&)>& fill)
{
    // The row starts with height 0 because the height is known only after fill has added its rows.
    // The space added at the end makes up for it.
    engine::GameObject& box = column.Row(std::move(name), 0);
    UiLayout::Panel(box, White);
    UiColumn inner(box, GroupPadding);
    // An empty caption adds no row at all, so the first control moves up into its place.
    if (!caption.empty())
        UiLayout::Label(inner.Row("Caption", CaptionHeight), caption, Theme::BodyFontSize - 2, Theme::Indigo,
            engine::TextAnchor::MiddleLeft)
            .SetFontStyle(engine::FontStyle::Bold);
    fill(inner);
    // Must come before the size is read below. If the rows fit in 200, the outer column moves on
    // by 200 plus half a gap; without that step the next group would be laid over this one.
    inner.FitHeight();
    column.Space(box.transform().sizeDelta().y + Theme::Gap / 2);
}

// Buttons side by side filling a row of the column.
void Buttons(UiColumn& column, std::string name, UI& ui, std::vector<RowButton> buttons)
{
    // Needs at least one button, since the width is divided by their number.
    engine::GameObject& row = column.Row(std::move(name), SmallButtonHeight);
    // Takes off the padding on both sides, so it fits a row inside Group and not one directly in
    // the outer column.
    const float total = Rows::RowWidth - 2 * GroupPadding;
    // With a total of 600 and half a gap of 12, three buttons get (600 - 24) / 3 = 192 each. Their
    // centres are then -204, 0 and 204, and the last one ends exactly at 300.
    const float width = (total - Theme::Gap / 2 * static_cast<float>(buttons.size() - 1)) / static_cast<float>(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float x = -total / 2 + width / 2 + static_cast<float>(i) * (width + Theme::Gap / 2);
        engine::GameObject& object = UiLayout::Centred(row, buttons[i].name, {width, SmallButtonHeight - 8}, {x, 0});
        engine::Button& button = UiLayout::Button(object, buttons[i].label, UiLayout::ButtonStyle::Secondary);
        UiLayout::ButtonLabel(button).SetFontSize(Theme::BodyFontSize - 4);
        // The list was passed by value, so the callback can be moved out of it. The name and label
        // of the entry have been read by this point.
        button.onClick.Add(ui, std::move(buttons[i].onClick));
    }
}

// Appends both choices of a pair to the two lists in the same order, so a toggle and its sound
// share an index: 0 for the first choice, 1 for the second.
void KeepPair(const std::array<SettingControls::Choice, 2>& pair, UI::Toggles& toggles, UI::ToggleSEs& sounds)
{
    for (const SettingControls::Choice& choice : pair) {
        toggles.emplace_back(choice.toggle);
        sounds.emplace_back(choice.sound);
    }
}

// The position in the list is the value the dropdown reports: 0 is 標準, and 1 to 10 are 背景1 to
// 背景10. Inserting a name in the middle would shift the meaning of the later values.
std::vector<std::u16string> BackgroundNames()
{
    std::vector<std::u16string> names {u"標準"};
    for (int index = 1; index < BackgroundCount; ++index)
        names.push_back(u"背景" + engine::ToUtf16(std::to_string(index)));
    return names;
}

void BuildDisplayGroup(UiColumn& column, UI& ui)
{
    Group(column, "DisplayGroup", u"画面と音", [&ui](UiColumn& rows) {
        engine::Dropdown& background =
            SettingControls::Dropdown(SettingControls::Row(rows, "Background", u"背景", ControlWidth), BackgroundNames());
        background.onValueChanged.Add(ui, [&ui](int value) { ui.OnValueChangedBackgroundDropdown(value); });
        ui.backgroundDropdown = &background;
        const auto se = SettingControls::TogglePair(
            SettingControls::Row(rows, "Se", u"効果音", ControlWidth), u"オン", u"オフ");
        // Only the オン toggle gets a listener. Its argument tells on from off, so a second listener
        // on オフ would report the same change twice.
        se[0].toggle->onValueChanged.Add(ui, [&ui](bool isOn) { ui.OnValueChangedSeOnToggleOn(isOn); });
        KeepPair(se, ui.seToggles, ui.seToggleSEs);
        engine::GameObject& pen = SettingControls::Row(rows, "FreeHandSetting", u"手書き", ControlWidth);
        engine::Button& button = UiLayout::Button(
            UiLayout::Centred(pen, "FreeHandSettingButton", {ControlWidth, SmallButtonHeight - 8}), u"ペンの設定",
            UiLayout::ButtonStyle::Secondary);
        UiLayout::ButtonLabel(button).SetFontSize(Theme::BodyFontSize - 2);
        button.onClick.Add(ui, [&ui] { ui.OnClickFreeHandSettingButton(); });
    });
}

// The two questions have the same answers but separate lists and handlers, so each pair can be set
// without touching the other.
void BuildReviewGroup(UiColumn& column, UI& ui)
{
    Group(column, "AutoReviewGroup", u"チェック問題へ自動で", [&ui](UiColumn& rows) {
        const auto on = SettingControls::TogglePair(
            SettingControls::Row(rows, "AutoReviewOn", u"間違えた問題を追加", ControlWidth), u"する", u"しない");
        on[0].toggle->onValueChanged.Add(ui, [&ui](bool isOn) { ui.OnValueChangedAutoReviewOnToggleOn(isOn); });
        KeepPair(on, ui.autoReviewOnToggles, ui.autoReviewOnToggleSEs);
        const auto off = SettingControls::TogglePair(
            SettingControls::Row(rows, "AutoReviewOff", u"正解した問題を外す", ControlWidth), u"する", u"しない");
        // True here means する, that is, questions answered correctly are taken out. The Off in the
        // handler's name refers to that removal and not to the state of the toggle.
        off[0].toggle->onValueChanged.Add(ui, [&ui](bool isOn) { ui.OnValueChangedAutoReviewOffToggleOn(isOn); });
        KeepPair(off, ui.autoReviewOffToggles, ui.autoReviewOffToggleSEs);
    });
}

// The three buttons share one row, and each goes to its own handler in the UI component. Nothing
// is deleted or reset in this function.
void BuildDataGroup(UiColumn& column, UI& ui)
{
    Group(column, "DataGroup", u"データの初期化", [&ui](UiColumn& rows) {
        Buttons(rows, "InitializeButtons", ui,
            {{"DeleteAllDataButton", u"全データ", [&ui] { ui.OnClickDeleteAllDataButton(); }},
                {"DeleteScoreDataButton", u"スコア", [&ui] { ui.OnClickDeleteScoreDataButton(); }},
                {"SettingInitializeButton", u"設定", [&ui] { ui.OnClickSettingInitializeButton(); }}});
    });
}

void BuildOtherGroup(UiColumn& column, UI& ui)
{
    // The empty caption makes Group leave out the heading row.
    Group(column, "OtherGroup", u"", [&ui](UiColumn& rows) {
        Buttons(rows, "OtherButtons", ui,
            {{"NameEntryButton", u"名前の登録", [&ui] { ui.OnClickNameEntryButton(); }},
                {"SupportMailButton", u"お問い合わせ", [&ui] { ui.OnClickSupportMailButton(); }}});
        // A single check box, not a pair, so its toggle is kept in a plain pointer and KeepPair is
        // not used.
        const SettingControls::Choice ad =
            SettingControls::Check(SettingControls::Row(rows, "AdShow", u"バナー広告", ControlWidth), u"表示する");
        ad.toggle->onValueChanged.Add(ui, [&ui](bool isOn) { ui.OnValueChangedAdShowToggle(isOn); });
        ui.adToggle = ad.toggle;
    });
}

// The heading and one cell per entry of the maker's app list.
void BuildAppList(UiColumn& column, UI& ui)
{
    engine::GameObject& title = column.Row("AppListTitle", CaptionHeight);
    ui.tkAppListTitle = &title;
    // The heading and the cell texts start empty. Their pointers are stored so that the components
    // can fill them in later.
    ui.tkAppListTitleText =
        &UiLayout::Label(title, u"", Theme::BodyFontSize - 4, Theme::InkSoft, engine::TextAnchor::MiddleLeft);
    for (std::size_t index = 0; index < TolvakAppListCellController::Entries().size(); ++index) {
        engine::GameObject& cellObject = column.Row("AppListCell" + std::to_string(index), CellHeight);
        engine::Image& face = UiLayout::Panel(cellObject, White);
        auto& cell = *cellObject.AddComponent<TolvakAppListCellController>();
        // Ties the cell to its place in Entries(), so the loop must follow the order of that list.
        cell.cellIndex = static_cast<int>(index);
        // The icon spans 16 to 88 from the left edge of the cell. The texts run from 104 to 16
        // before the right edge, which keeps the same distance of 16 all round.
        cell.iconImage = UiLayout::Centred(cellObject, "Icon", {72, 72}, {-Rows::RowWidth / 2 + 52, 0})
                             .AddComponent<engine::Image>();
        engine::GameObject& text = UiLayout::Centred(cellObject, "Texts", {Rows::RowWidth - 120, 80}, {44, 0});
        cell.titleText = &UiLayout::Label(UiLayout::Centred(text, "Title", {Rows::RowWidth - 120, 40}, {0, 20}), u"",
            Theme::BodyFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
        cell.descriptionText = &UiLayout::Label(UiLayout::Centred(text, "Description", {Rows::RowWidth - 120, 36}, {0, -20}),
            u"", Theme::BodyFontSize - 6, Theme::InkSoft, engine::TextAnchor::MiddleLeft);
        // The button is on the cell object itself with the panel as its target, so the tap area is
        // the full cell and not just the icon or the texts.
        auto& button = *cellObject.AddComponent<engine::Button>();
        button.SetTargetGraphic(&face);
        button.onClick.Add(cell, [&cell] { cell.OnClickCell(); });
        ui.tkAppListCells.emplace_back(&cell);
    }
}

void BuildBody(engine::GameObject& content, UI& ui)
{
    engine::GameObject& body = Rows::TopRow(content, "Body", Rows::HeaderHeight + Theme::Gap / 2,
        {Rows::ScreenWidth, 1136 - Rows::HeaderHeight});
    UiColumn column(body, Rows::Margin);
    // A negative space moves the next row up by the same Margin the column was created with, as
    // the body already starts half a gap below the header.
    column.Space(-Rows::Margin);
    BuildDisplayGroup(column, ui);
    BuildReviewGroup(column, ui);
    BuildDataGroup(column, ui);
    BuildOtherGroup(column, ui);
    // Comes last because its length depends on the number of entries; the groups above keep their
    // places however many there are.
    BuildAppList(column, ui);
    // Hidden on every start; kept so that the scene has the group the controller hides.
    ui.debugSettingObjects.emplace_back(&Rows::TopRow(content, "DebugSettings", 1040, {Rows::RowWidth, 32}));
}
} // namespace

void PlayerSettingScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    engine::GameObject& holder = UiLayout::Fill(layout.gameArea->gameObject(), "PlayerSettingStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *holder.AddComponent<PlayerSettingStateController>();
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = SceneOperatingInstructionController::Pages::PlayerSetting;
    auto& ui = *content.AddComponent<UI>();
    screen.sceneOperatingInstructionController = &howTo;
    screen.playerSettingUI = &ui;
    // The state controller and the UI component both receive this one layout object, so they act
    // on the same areas.
    screen.customAreaLayout = &layout;
    screen.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    ui.customAreaLayout = &layout;
    ui.freeHandPopupTemplate = FreeHandSettingPopupWindowPrefab::Template();
    // Both callbacks refer to components created above. The second one connects the header to the
    // instruction page chosen in webViewName.
    Rows::Header(content, u"設定", u"戻る", screen, [&screen] { screen.OnClickReturnButton(); },
        [&howTo] { howTo.OnClickTittleButton(); });
    BuildBody(content, ui);
}

} // namespace game
