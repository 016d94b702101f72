#pragma once
// One answer slot of the radical-writing game, shared between its play state and its result entry.
#include <cstdint>
#include <tuple>

#include "Framework/NullableText.h"
#include "Reflection/Fields.h"

namespace game {

enum class BushuKanjiAnswerStatus : std::int32_t { enBushuKanjiAnswerCorrect = 1 };

class BushuKanjiWriteAnswerInfo final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = BushuKanjiWriteAnswerInfo;
        return std::tuple {Field {"infoIndex", &Self::infoIndex, Access::Public},
            Field {"infoString", &Self::infoString, Access::Public},
            Field {"answerStatus", &Self::answerStatus, Access::Public},
            Field {"isUnderLineVisible", &Self::isUnderLineVisible, Access::Public}};
    }

    std::int32_t infoIndex = 0;
    NullableText infoString;
    BushuKanjiAnswerStatus answerStatus {};
    bool isUnderLineVisible = false;
};

} // namespace game
