#pragma once
// One finished question of a difficult-reading run: the no-repeat memory of the whole run.
#include <cstdint>
#include <string>
#include <tuple>

#include "Reflection/Fields.h"

namespace game {

struct DifficultReadQuestionAnswerHistory {
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = DifficultReadQuestionAnswerHistory;
        return std::tuple {Field {"question", &Self::question, Access::Public},
            Field {"index", &Self::index, Access::Public},
            Field {"isRightAnswer", &Self::isRightAnswer, Access::Public}};
    }

    std::u16string question;
    std::int32_t index = 0;
    bool isRightAnswer = false;
};

} // namespace game
