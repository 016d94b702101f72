#pragma once
// One finished question of a dictation test: its mode, level, list position and result.
#include <cstdint>
#include <tuple>

#include "Commons/Enums.h"
#include "Reflection/Fields.h"

namespace game {

class DictationQuestionAnswerHistory final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = DictationQuestionAnswerHistory;
        return std::tuple {Field {"mode", &Self::mode, Access::Public}, Field {"level", &Self::level, Access::Public},
            Field {"index", &Self::index, Access::Public},
            Field {"isRightAnswer", &Self::isRightAnswer, Access::Public}};
    }

    Enums::DictationQuestionMode mode {};
    std::int32_t level = 0;
    std::int32_t index = 0;
    bool isRightAnswer = false;
};

} // namespace game
