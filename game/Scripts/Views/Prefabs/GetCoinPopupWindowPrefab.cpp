/*
 * Builds the popup that announces received coins. Build adds the window component, reserves a row
 * for the coin and amount and one for the information, and has CoinRow and InfoBox fill them and
 * store the texts in the window. The amounts and the message are only starting texts. OK goes to
 * the window's OnOk.
 */
#include "Views/Prefabs/GetCoinPopupWindowPrefab.h"

#include "Controllers/Commons/UI/Popup/GetCoinPopupWindow.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "Views/Prefabs/PopupWindowFrame.h"
#include "Views/Theme/Theme.h"

namespace game {
namespace {
constexpr float CoinHeight = 110;
constexpr float CoinIcon = 76;
constexpr float MessageHeight = 90;
constexpr float CarryHeight = 56;

void CoinRow(engine::GameObject& row, GetCoinPopupWindow& window)
{
    // The coin is drawn from shapes and needs no picture. Its centre lies 110 left of the row's
    // middle, so at 76 wide it spans -148 to -72, with the amount to its right.
    engine::Shape& coin =
        *UiLayout::Centred(row, "CoinIcon", {CoinIcon, CoinIcon}, {-110, 0}).AddComponent<engine::Shape>();
    coin.SetShapeType(engine::Shape::ShapeType::Ellipse);
    coin.SetFillColor(Theme::Ochre);
    coin.SetOutlineColor(Theme::VermilionDeep);
    coin.SetOutlineWidth(Theme::Outline);
    engine::Text& mark =
        UiLayout::Label(UiLayout::Fill(coin.gameObject(), "Mark"), u"円", Theme::BodyFontSize, Theme::Paper);
    mark.SetFontStyle(engine::FontStyle::Bold);
    engine::GameObject& amount = UiLayout::Centred(row, "GetCoin", {260, CoinHeight}, {50, 0});
    engine::Text& text = UiLayout::Label(amount, u"+0", Theme::NumberFontSize, Theme::Vermilion);
    text.SetFontStyle(engine::FontStyle::Bold);
    window.getCoinText = &text;
}

// The message over the coins held; the achievement area covers both.
void InfoBox(engine::GameObject& box, GetCoinPopupWindow& window)
{
    // No padding, because the two rows of 90 and 56 add up to the 146 that Build reserves for this
    // box; FitHeight is therefore not needed.
    UiColumn rows(box, 0);
    window.messageText = &UiLayout::Label(
        rows.Row("Message", MessageHeight), u"コインを獲得しました！", Theme::BodyFontSize, Theme::Ink);
    engine::GameObject& carry = rows.Row("Carry", CarryHeight);
    UiLayout::Backdrop(carry, "Ground", Theme::PaperShade);
    engine::GameObject& label = UiLayout::Fill(carry, "CarryLabel");
    // Label and count both fill the whole row and are aligned to opposite ends. Each is inset by
    // one gap on its own side only, which for the right edge means a negative offset.
    label.transform().SetOffsetMin({Theme::Gap, 0});
    UiLayout::Label(label, u"所持コイン", Theme::BodyFontSize, Theme::InkSoft, engine::TextAnchor::MiddleLeft);
    engine::GameObject& count = UiLayout::Fill(carry, "CarryCoin");
    count.transform().SetOffsetMax({-Theme::Gap, 0});
    window.carryCoinText =
        &UiLayout::Label(count, u"0枚", Theme::BodyFontSize, Theme::Ink, engine::TextAnchor::MiddleRight);
    window.normalInfoArea = &UiLayout::Fill(box, "NormalInfoArea");
    // Created after the rows, so it lies over them, and its paper backdrop hides the message and
    // the coins held.
    engine::GameObject& achievement = UiLayout::Fill(box, "AchievementInfoArea");
    window.achievementInfoArea = &achievement;
    UiLayout::Backdrop(achievement, "Ground", Theme::Paper);
    window.achievementMessageText =
        &UiLayout::Label(UiLayout::Fill(achievement, "AchievementMessage"), u"", Theme::BodyFontSize, Theme::Ink);
    // Starts switched off, so that the ordinary message shows until the area is activated.
    achievement.SetActive(false);
}
} // namespace

engine::Template GetCoinPopupWindowPrefab::Template() { return engine::Template("GetCoinPopupWindow", Build); }

void GetCoinPopupWindowPrefab::Build(engine::GameObject& root)
{
    auto* window = root.AddComponent<GetCoinPopupWindow>();
    PopupWindowFrame frame(root, Theme::WindowWidth);
    CoinRow(frame.column().Row("Coin", CoinHeight), *window);
    // Must stay the sum of the heights of the two rows that InfoBox places.
    InfoBox(frame.column().Row("Info", MessageHeight + CarryHeight), *window);
    engine::Button& ok = frame.OneButton(u"OK");
    window->okButtonText = &UiLayout::ButtonLabel(ok);
    ok.onClick.Add(*window, [window] { window->OnOk(); });
    frame.Finish();
}

} // namespace game
