#pragma once
// A primitive value wrapped for the typed forms of Option and the list toolkit.

namespace game {

template <class T>
class WrappedStruct {
public:
    using ValueType = T;

    T Value {};

protected:
    WrappedStruct() = default;
    explicit WrappedStruct(T value) : Value(value) {}
};

} // namespace game
