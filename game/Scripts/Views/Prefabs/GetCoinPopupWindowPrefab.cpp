#include "Views/Prefabs/GetCoinPopupWindowPrefab.h"

#include "Controllers/Commons/UI/Popup/GetCoinPopupWindow.h"
#include "Core/GameObject.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Prefabs/PopupWindowFrame.h"
#include "Views/Theme/Theme.h"

namespace game {
namespace {
constexpr float InfoHeight = 150;
constexpr float CoinHeight = 96;
constexpr float CoinIcon = 72;
constexpr float CarryHeight = 48;

void CoinRow(engine::GameObject& row, GetCoinPopupWindow& window)
{
    engine::GameObject& icon = UiLayout::Centred(row, "CoinIcon", {CoinIcon, CoinIcon}, {-110, 0});
    engine::Image& coin = *icon.AddComponent<engine::Image>();
    coin.SetSprite(engine::SpriteLibrary::Shared().Load("Textures/UI/coin"));
    coin.SetColor(Theme::Ochre);
    engine::GameObject& amount = UiLayout::Centred(row, "GetCoin", {260, CoinHeight}, {50, 0});
    engine::Text& text = UiLayout::Label(amount, u"+0", Theme::NumberFontSize, Theme::Vermilion);
    text.SetFontStyle(engine::FontStyle::Bold);
    window.getCoinText = &text;
}

void CarryRow(engine::GameObject& row, GetCoinPopupWindow& window)
{
    UiLayout::Label(UiLayout::Fill(row, "CarryLabel"), u"所持コイン", Theme::BodyFontSize, Theme::InkSoft,
                    engine::TextAnchor::MiddleLeft);
    window.carryCoinText = &UiLayout::Label(UiLayout::Fill(row, "CarryCoin"), u"0枚", Theme::BodyFontSize, Theme::Ink,
                                            engine::TextAnchor::MiddleRight);
}
} // namespace

engine::Template GetCoinPopupWindowPrefab::Template() { return engine::Template("GetCoinPopupWindow", Build); }

void GetCoinPopupWindowPrefab::Build(engine::GameObject& root)
{
    auto* window = root.AddComponent<GetCoinPopupWindow>();
    PopupWindowFrame frame(root, Theme::WindowWidth);
    // The message and the achievement's words share one box; the achievement area covers the message.
    engine::GameObject& info = frame.column().Row("Info", InfoHeight);
    window->messageText = &UiLayout::Label(UiLayout::Fill(info, "Message"), u"コインを獲得しました！",
                                           Theme::BodyFontSize, Theme::Ink);
    window->normalInfoArea = &UiLayout::Fill(info, "NormalInfoArea");
    engine::GameObject& achievement = UiLayout::Fill(info, "AchievementInfoArea");
    window->achievementInfoArea = &achievement;
    UiLayout::Backdrop(achievement, "Ground", Theme::Paper);
    window->achievementMessageText =
        &UiLayout::Label(UiLayout::Fill(achievement, "AchievementMessage"), u"", Theme::BodyFontSize, Theme::Ink);
    achievement.SetActive(false);
    frame.column().Space(Theme::Gap);
    CoinRow(frame.column().Row("Coin", CoinHeight), *window);
    CarryRow(frame.column().Row("Carry", CarryHeight), *window);
    engine::Button& ok = frame.OneButton(u"OK");
    window->okButtonText = &UiLayout::ButtonLabel(ok);
    ok.onClick.Add(*window, [window] { window->OnOk(); });
    frame.Finish();
}

} // namespace game
