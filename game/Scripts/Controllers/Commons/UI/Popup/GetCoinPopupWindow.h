#pragma once
// The coins-received window, in a normal form and in the form that names the achievement paying them.
#include "Controllers/Commons/UI/Popup/OkPopupWindow.h"

namespace engine {
class GameObject;
}

namespace game {

class Achievement;

class GetCoinPopupWindow : public OkPopupWindow {
public:
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> getCoinText;
    engine::Ref<engine::Text> carryCoinText;
    engine::Ref<engine::GameObject> normalInfoArea;
    engine::Ref<engine::GameObject> achievementInfoArea;
    engine::Ref<engine::Text> achievementMessageText;

    void Initialize() override {}
    void SetCoin(int getCoin, int carryCoin);
    // The form naming the achievement that pays the coins.
    void SetAchievement(const Achievement& achievement, int getCoin, int carryCoin);
    void SetGetCoinText(int getCoin);
    void SetMessage(const std::u16string& message);
};

} // namespace game
