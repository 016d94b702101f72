#pragma once
// The day's login bonus: the five day cells of the current block with today's stamp, today's message
// and reward (credited as soon as the popup is filled), and the maxim of the day.
#include "Controllers/Commons/UI/Popup/OkPopupWindow.h"
#include "Core/Ref.h"
#include "Models/LoginBonus/Maxims.h"

#include <cstdint>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class LoginBonusRewardCellController;
class LoginReward;
class LoginRewardFiveDays;
class Reward;

class LoginBonusPopupWindow final : public OkPopupWindow {
public:
    std::vector<engine::Ref<LoginBonusRewardCellController>> loginBonusRewardCells;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Image> getRewardIconImage;
    engine::Ref<engine::Text> gerRewardNumText;
    engine::Ref<engine::Text> maximText;
    Maxims maximList;

    void Initialize() override;
    void LoadMaxim();
    // The maxim of today's date; none (the text hidden) when the list is empty.
    void SetMaxim();
    void SetGetLoginRewardFiveDays(const LoginRewardFiveDays& block, std::int32_t userPlayingDays);
    void SetGetLoginReward(const LoginReward& loginReward);
    void SetMessage(const std::u16string& message);
    void SetGetReward(const Reward& reward);

    // The cell of the playing day within its block: (days - start) mod 5, 0 below the start.
    static int DayIndex(const LoginRewardFiveDays& block, std::int32_t userPlayingDays);
};

} // namespace game
