/*
 * Gives float a class of its own; default-constructed it holds 0, and a plain float does not
 * convert implicitly.
 */
#pragma once
#include "Framework/WrappedStruct.h"

#include <cstdint>

namespace game {

class WrappedFloat final : public WrappedStruct<float> {
public:
    WrappedFloat() = default;
    explicit WrappedFloat(float value) : WrappedStruct(value) {}
};

} // namespace game
