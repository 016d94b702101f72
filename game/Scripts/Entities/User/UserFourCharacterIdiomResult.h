/*
 * Plain record of two integers and a nullable text, with a table that pairs each stored name with
 * its member for reflection.
 */
#pragma once
// An idiom result of the previous format ("UserFourCharacterIdiomResults.dat"); nothing reads or writes it.
#include <cstdint>
#include <tuple>

#include "Framework/NullableText.h"
#include "Reflection/Fields.h"

namespace game {

class UserFourCharacterIdiomResult final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = UserFourCharacterIdiomResult;
        // A member added below stays out of this table, and so out of reflection, until it gets an
        // entry here.
        return std::tuple {
            Field {"FourCharacterIdiomSelectDataIndex", &Self::FourCharacterIdiomSelectDataIndex, Access::Public},
            Field {"RightCount", &Self::RightCount, Access::Public}, Field {"UserName", &Self::UserName, Access::Public}};
    }

    std::int32_t FourCharacterIdiomSelectDataIndex = 0;
    std::int32_t RightCount = 0;
    NullableText UserName;
};

} // namespace game
