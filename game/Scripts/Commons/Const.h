#pragma once
// Coin costs and rewards, the answer placeholder, the record date format and the data folder names.
#include <string>

namespace game {

class Const final {
public:
    Const() = delete;

    static inline const std::u16string Maru = u"○"; // one per character still to be answered
    static constexpr int AdExchangeRewardVideoCoin = 20;
    static constexpr int AdHideUseCoin = 60;
    static constexpr int HintUseCoin = 5;
    static constexpr int TimerStopUseCoin = 5;
    static constexpr int ContinueUseCoin = 10;
    static constexpr int AllStageClearedCoin = 50;
    static inline const std::u16string cDateTimeToStringFormat = u"yyyy/MM/dd HH:mm:ss";
    static inline const std::u16string cDataDirectoryNameV120_i = u"V120";
    static inline const std::u16string cDataDirectoryNameV120_a = u"V120A";
    static inline const std::u16string ExtCallEnableNoAppScheme = u"NoApp";

    static std::u16string GetV120SaveDataDirectoryName() { return cDataDirectoryNameV120_a; }
};

} // namespace game
