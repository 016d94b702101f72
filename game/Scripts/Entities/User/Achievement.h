#pragma once
// One of the fixed long-term goals: what must be reached and what reaching it pays. An achievement is
// known everywhere by its index in AchievementList.
#include <cstdint>
#include <string>
#include <vector>

#include "Entities/User/Reward.h"

namespace game {

class Achievement final {
public:
    enum class Kind : std::int32_t {
        CarryCoin = 0,
        TotalMile = 1,
        PlayingDays = 2,
        PlayTotalQuestion = 3,
        PlayTotalKanjiGame = 4,
    };

    Achievement(const std::u16string& text, Kind kind, std::int32_t conValue, Reward paid) :
        description(text), achievementKind(kind), conditionalValue(conValue), reward(paid)
    {
    }

    // The 43 achievements in table order.
    static const std::vector<Achievement>& AchievementList();

    const std::u16string& Description() const { return description; }
    Kind AchievementKind() const { return achievementKind; }
    std::int32_t ConditionalValue() const { return conditionalValue; }
    const game::Reward& Reward() const { return reward; }
    // Whether the measured value has reached ConditionalValue (needs the player record manager).
    bool IsAttain() const;

private:
    std::u16string description;
    Kind achievementKind;
    std::int32_t conditionalValue;
    game::Reward reward;
};

} // namespace game
