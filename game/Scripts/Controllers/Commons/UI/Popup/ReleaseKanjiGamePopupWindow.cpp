/*
 * Turns an achievement's reward number into a picture and a game name for the announcement. The
 * same number indexes gameSprites and is cast to the game type, so the sprite list must follow the
 * enum's values.
 */
#include "Controllers/Commons/UI/Popup/ReleaseKanjiGamePopupWindow.h"

#include "Commons/GameStrings.h"
#include "Entities/User/Achievement.h"
#include "Framework/TextFormat.h"
#include "Log/Debug.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace game {

void ReleaseKanjiGamePopupWindow::SetAchievement(const Achievement& achievement)
{
    const int gameType = achievement.Reward().RewardNum();
    SetSprite(gameType);
    const std::u16string gameName = GameStrings::KanjiGameTypeGameString(static_cast<Enums::KanjiGameType>(gameType));
    messageText->SetText(TextFormat::Format(u"{0}！\n「{1}」が解放されました。", achievement.Description(), gameName));
}

void ReleaseKanjiGamePopupWindow::SetSprite(int gameType)
{
    // With 3 sprites, 0 to 2 are accepted; 3 or -1 only logs a warning, keeping the former picture
    // while SetAchievement still writes the message.
    if (gameType >= 0 && gameType < static_cast<int>(gameSprites.size()))
        gameImage->SetSprite(gameSprites[gameType]);
    else
        engine::Debug::LogWarning("gameSprites 設定不足");
}

void ReleaseKanjiGamePopupWindow::SetMessage(const std::u16string& message) { messageText->SetText(message); }

} // namespace game
