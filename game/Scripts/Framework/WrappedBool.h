/*
 * Gives bool a class of its own; default-constructed it holds false, and a plain bool does not
 * convert implicitly.
 */
#pragma once
#include "Framework/WrappedStruct.h"

#include <cstdint>

namespace game {

class WrappedBool final : public WrappedStruct<bool> {
public:
    WrappedBool() = default;
    explicit WrappedBool(bool value) : WrappedStruct(value) {}
};

} // namespace game
