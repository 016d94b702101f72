#pragma once
// The achievement record, the one record of "UserAchievements2.dat": the reached achievements in the
// order of reaching, each with its moment as a text "yyyy/MM/dd HH:mm:ss" of the local clock.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Entities/User/UserDateTime.h"
#include "Framework/List.h"
#include "Framework/NullableText.h"
#include "Reflection/Fields.h"

namespace game {

class UserAchievement;

class UserAchievement2 final {
public:
    class AttainData2 final {
    public:
        using Base = engine::NoBase;
        static constexpr auto Fields()
        {
            using engine::Access;
            using engine::Field;
            return std::tuple {Field {"attainAchievementIndex", &AttainData2::attainAchievementIndex, Access::Public},
                Field {"attainDateTimeString", &AttainData2::attainDateTimeString, Access::Public}};
        }

        AttainData2() = default;
        AttainData2(std::int32_t index, const DateTime& dateTime) :
            attainAchievementIndex(index), attainDateTimeString(UserDateTime::Format(dateTime))
        {
        }

        std::int32_t AttainAchievementIndex() const { return attainAchievementIndex; }
        const std::u16string& AttainDateTimeString() const { return attainDateTimeString.Value(); }
        DateTime AttainDateTime() const { return UserDateTime::Parse(attainDateTimeString); }
        void SetAttainDateTime(const DateTime& value) { attainDateTimeString = UserDateTime::Format(value); }

        std::int32_t attainAchievementIndex = 0;
        NullableText attainDateTimeString;
    };

    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {"attainDataList", &UserAchievement2::attainDataList, engine::Access::Public}};
    }

    // Fills the attain list from a record of the previous format, in order, the moments as texts.
    void ConvertToPreviousFormatUserData(const UserAchievement& srcData);

    List<std::shared_ptr<AttainData2>> attainDataList;
};

} // namespace game
