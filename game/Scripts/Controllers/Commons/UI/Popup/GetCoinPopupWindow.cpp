/*
 * Fills one window in either of two forms, chosen by calling SetCoin or SetAchievement after
 * opening. Both set the received amount through SetGetCoinText and switch the info areas to suit.
 */
#include "Controllers/Commons/UI/Popup/GetCoinPopupWindow.h"

#include "Core/GameObject.h"
#include "Entities/User/Achievement.h"
#include "Framework/TextFormat.h"
#include "UI/Text.h"

namespace game {

void GetCoinPopupWindow::SetCoin(int getCoin, int carryCoin)
{
    normalInfoArea->SetActive(false);
    achievementInfoArea->SetActive(false);
    SetGetCoinText(getCoin);
    // Thousands are grouped, so 1234 shows as 1,234枚.
    carryCoinText->SetText(TextFormat::Format(u"{0:#,0}枚", carryCoin));
}

void GetCoinPopupWindow::SetAchievement(const Achievement& achievement, int getCoin, int carryCoin)
{
    normalInfoArea->SetActive(false);
    achievementInfoArea->SetActive(true);
    SetGetCoinText(getCoin);
    // The new total goes into this message; carryCoinText is left as it was.
    achievementMessageText->SetText(
        TextFormat::Format(u"{0}！\n{1:#,0}コイン受け取りました。\nコイン枚数\u3000{2:#,0}枚", achievement.Description(),
            getCoin, carryCoin));
}

void GetCoinPopupWindow::SetGetCoinText(int getCoin) { getCoinText->SetText(TextFormat::Format(u"+{0:#,0}", getCoin)); }

void GetCoinPopupWindow::SetMessage(const std::u16string& message) { messageText->SetText(message); }

} // namespace game
