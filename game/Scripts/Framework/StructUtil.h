#pragma once
// Wraps a primitive value for the typed forms of Option and the list toolkit.
#include "Framework/WrappedBool.h"
#include "Framework/WrappedFloat.h"
#include "Framework/WrappedInt.h"
#include "Framework/WrappedLong.h"

#include <type_traits>

namespace game {

class StructUtil final {
public:
    static WrappedInt Wrap(std::int32_t value) { return WrappedInt(value); }
    static WrappedLong Wrap(std::int64_t value) { return WrappedLong(value); }
    static WrappedFloat Wrap(float value) { return WrappedFloat(value); }
    static WrappedBool Wrap(bool value) { return WrappedBool(value); }
};

// The primitive a wrapper stands for, or the type itself.
template <class T>
struct Unwrapped {
    using Type = T;
};
template <class T>
concept WrapperClass = std::is_base_of_v<WrappedStruct<typename T::ValueType>, T>;

template <WrapperClass T>
struct Unwrapped<T> {
    using Type = typename T::ValueType;
};

template <class T>
concept Wrapper = !std::is_same_v<typename Unwrapped<T>::Type, T>;

} // namespace game
