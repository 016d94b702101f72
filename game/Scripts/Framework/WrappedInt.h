/*
 * Gives a 32-bit signed integer a class of its own; default-constructed it holds 0, and plain
 * numbers do not convert implicitly.
 */
#pragma once
#include "Framework/WrappedStruct.h"

#include <cstdint>

namespace game {

class WrappedInt final : public WrappedStruct<std::int32_t> {
public:
    WrappedInt() = default;
    explicit WrappedInt(std::int32_t value) : WrappedStruct(value) {}
};

} // namespace game
