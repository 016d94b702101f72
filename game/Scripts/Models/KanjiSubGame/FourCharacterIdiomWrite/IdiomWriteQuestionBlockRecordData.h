/*
 * Keeps a best score and a play counter that are updated by separate calls and reset together.
 */
#pragma once
// One menu block of an idiom-writing practice grid: its best score and its plays.
#include <algorithm>
#include <cstdint>
#include <tuple>

#include "Reflection/Fields.h"

namespace game {

class IdiomWriteQuestionBlockRecordData final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = IdiomWriteQuestionBlockRecordData;
        return std::tuple {Field {"scoreValue", &Self::scoreValue, Access::Private},
            Field {"playCount", &Self::playCount, Access::Private}};
    }

    // The larger value wins: 60 after 80 leaves 80, and on a fresh record a negative score leaves
    // 0.
    void UpdateHighScoreValue(std::int32_t nowScore) { scoreValue = std::max(scoreValue, nowScore); }
    // A play without a new best changes nothing in UpdateHighScoreValue, so it must be counted
    // here.
    void AddPlayCount() { ++playCount; }
    void allDataClear()
    {
        scoreValue = 0;
        playCount = 0;
    }
    std::int32_t ScoreValue() const { return scoreValue; }
    std::int32_t PlayCount() const { return playCount; }

private:
    std::int32_t scoreValue = 0;
    std::int32_t playCount = 0;
};

} // namespace game
