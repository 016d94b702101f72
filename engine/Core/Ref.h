#pragma once
// A weak handle to an engine object: reads as null once the object is destroyed.
// Keep a Ref (never a raw pointer) to another object across frames.
#include "Core/MissingReferenceError.h"

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), alive_(object ? object->lifeline() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return &operator*(); }
    T& operator*() const
    {
        T* object = get();
        if (!object)
            throw MissingReferenceError();
        return *object;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace engine
