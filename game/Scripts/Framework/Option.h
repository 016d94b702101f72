#pragma once
// An optional value: every lookup that can come back empty returns one. Made by Some(value) or
// None<T>(). Copies share one immutable object, so identity is observable (IsSameObject): Filter
// gives back this very object when it keeps the value, and every None<T>() is a new object.
#include "Framework/InvalidOperationException.h"
#include "Framework/StructUtil.h"
#include "Framework/ValueText.h"

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace game {

template <class T>
class Option;

// A function of no arguments returning a value, or returning a wrapped primitive.
template <class F>
concept ValueFunction = std::invocable<F> && !Wrapper<std::invoke_result_t<F>>;
template <class F>
concept WrapperFunction = std::invocable<F> && Wrapper<std::invoke_result_t<F>>;
template <class E>
concept ExceptionType = std::derived_from<E, std::exception>;

template <class T>
Option<T> None();

template <class T>
Option<std::decay_t<T>> Some(T&& value);

template <class T>
class Option final {
public:
    using ValueType = T;

    Option() : box(std::make_shared<const std::optional<T>>()) {} // a new None

    bool IsDefined() const { return box->has_value(); }
    bool IsSameObject(const Option& other) const { return box == other.box; }

    T Get() const
    {
        if (!IsDefined())
            throw InvalidOperationException();
        return **box;
    }

    T GetOrElse(const T& value) const { return IsDefined() ? Get() : value; }

    // With a function returning T: called (every time) only when empty.
    template <ValueFunction F>
    T GetOrElse(F&& elser) const
    {
        return IsDefined() ? Get() : static_cast<T>(std::invoke(elser));
    }

    // With a function returning a wrapped primitive: the held value goes through its default
    // text and is parsed as that primitive (FormatException, OverflowException as the parse).
    template <WrapperFunction F>
    auto GetOrElse(F&& elser) const -> typename Unwrapped<std::invoke_result_t<F>>::Type
    {
        using Primitive = typename Unwrapped<std::invoke_result_t<F>>::Type;
        if (!IsDefined())
            return std::invoke(elser).Value;
        return ParseAs<Primitive>(ValueText::Of(Get()));
    }

    template <class Predicate>
    bool Exists(Predicate&& checker) const
    {
        return IsDefined() && std::invoke(checker, Get());
    }

    template <class Predicate>
    Option Filter(Predicate&& filter) const
    {
        if (!IsDefined() || std::invoke(filter, Get()))
            return *this;
        return None<T>();
    }

    template <class Action>
    void Each(Action&& action) const
    {
        if (IsDefined())
            std::invoke(action, Get());
    }

    template <class Action>
    void ForEach(Action&& action) const
    {
        Each(std::forward<Action>(action));
    }

    // A wrapped primitive result is unwrapped: Map to WrappedInt gives Option<int32_t>.
    template <class F>
    auto Map(F&& func) const -> Option<typename Unwrapped<std::invoke_result_t<F, T>>::Type>
    {
        using Result = std::invoke_result_t<F, T>;
        using V = typename Unwrapped<Result>::Type;
        if (!IsDefined())
            return None<V>();
        if constexpr (Wrapper<Result>)
            return Some(static_cast<V>(std::invoke(func, Get()).Value));
        else
            return Some(static_cast<V>(std::invoke(func, Get())));
    }

    template <class F>
    auto FlatMap(F&& func) const -> std::invoke_result_t<F, T>
    {
        using Result = std::invoke_result_t<F, T>;
        if (!IsDefined())
            return None<typename Result::ValueType>();
        return std::invoke(func, Get());
    }

    T GetOrException() const
    {
        if (!IsDefined())
            throw InvalidOperationException("Option is Empty");
        return Get();
    }

    // Throws the given exception when empty; a null exception_ptr stands for "none given".
    T GetOrException(std::exception_ptr exception) const
    {
        if (!IsDefined() && exception)
            std::rethrow_exception(exception);
        return GetOrException();
    }

    template <ExceptionType E>
    T GetOrException(const E& exception) const
    {
        if (!IsDefined())
            throw exception;
        return Get();
    }

private:
    template <class U>
    friend Option<std::decay_t<U>> Some(U&& value);

    explicit Option(std::shared_ptr<const std::optional<T>> held) : box(std::move(held)) {}

    template <class Primitive>
    static Primitive ParseAs(const std::u16string& text)
    {
        if constexpr (std::is_same_v<Primitive, bool>)
            return ValueText::ParseBool(text);
        else if constexpr (std::is_same_v<Primitive, float>)
            return ValueText::ParseFloat(text);
        else if constexpr (sizeof(Primitive) == 8)
            return ValueText::ParseLong(text);
        else
            return ValueText::ParseInt(text);
    }

    std::shared_ptr<const std::optional<T>> box;
};

template <class T>
Option<T> None()
{
    return Option<T>();
}

template <class T>
Option<std::decay_t<T>> Some(T&& value)
{
    using V = std::decay_t<T>;
    return Option<V>(std::make_shared<const std::optional<V>>(std::in_place, std::forward<T>(value)));
}

} // namespace game
