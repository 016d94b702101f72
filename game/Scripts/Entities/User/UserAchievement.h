/*
 * Holds the attained achievements as shared entries, each pairing an achievement index with its
 * moment. Fields() lists the members by name for the reflection layer, and UserAchievement2 reads
 * the list to convert it.
 */
#pragma once
// The achievement record of the previous format, the one record of "UserAchievements.dat": the reached
// achievements in the order of reaching, each with its moment as a typed date-time.
#include <cstdint>
#include <memory>
#include <tuple>

#include "Framework/DateTime.h"
#include "Framework/List.h"
#include "Reflection/Fields.h"

namespace game {

class UserAchievement final {
public:
    class AttainData final {
    public:
        using Base = engine::NoBase;
        static constexpr auto Fields()
        {
            using engine::Access;
            using engine::Field;
            return std::tuple {Field {"attainAchievementIndex", &AttainData::attainAchievementIndex, Access::Public},
                Field {"attainDateTime", &AttainData::attainDateTime, Access::Public}};
        }

        // Must be declared, since the constructor below suppresses the implicit default one.
        AttainData() = default;
        AttainData(std::int32_t index, const DateTime& dateTime) :
            attainAchievementIndex(index), attainDateTime(dateTime)
        {
        }

        std::int32_t AttainAchievementIndex() const { return attainAchievementIndex; }
        const DateTime& AttainDateTime() const { return attainDateTime; }

        // Position in Achievement::AchievementList, so reordering that table would change what a
        // stored entry means.
        std::int32_t attainAchievementIndex = 0;
        DateTime attainDateTime;
    };

    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {"attainDataList", &UserAchievement::attainDataList, engine::Access::Public}};
    }

    // Gives direct access to the list, so changes made through it alter the record.
    List<std::shared_ptr<AttainData>>& AttainDataList() { return attainDataList; }
    const List<std::shared_ptr<AttainData>>& AttainDataList() const { return attainDataList; }

    // May contain null entries; the conversion to UserAchievement2 skips them.
    List<std::shared_ptr<AttainData>> attainDataList;
};

} // namespace game
