#pragma once
// A field declared with an interface type: the value's full type name beside the value, written as
// the two-element array [type name, value], or nil when the field holds nothing. The type name is kept
// as the bytes it was read with, so a field read from a file is written back unchanged.
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "Reflection/Fields.h"

namespace game {

template <class T>
struct InterfaceField {
    std::string typeName;
    std::shared_ptr<T> value;

    bool IsNull() const { return value == nullptr; }
};

// The value of an interface field whose classes carry no serialised field (an equality comparer).
struct FieldlessValue {
    using Base = engine::NoBase;
    static constexpr auto Fields() { return std::tuple {}; }
};

} // namespace game
