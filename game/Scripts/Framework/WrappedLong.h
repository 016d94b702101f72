/*
 * Gives a 64-bit signed integer a class of its own; default-constructed it holds 0, and plain
 * numbers do not convert implicitly.
 */
#pragma once
#include "Framework/WrappedStruct.h"

#include <cstdint>

namespace game {

class WrappedLong final : public WrappedStruct<std::int64_t> {
public:
    WrappedLong() = default;
    explicit WrappedLong(std::int64_t value) : WrappedStruct(value) {}
};

} // namespace game
