#pragma once
// The qualified name of a type as the compiler spells it, e.g. "game::Keys::Common".
#include <string>
#include <string_view>

// Outside every namespace, so that the compiler spells the type's name in full.
template <class T>
constexpr std::string_view QuorrinTypeNameOf()
{
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    const std::size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

namespace game {

template <class T>
constexpr std::string_view TypeName()
{
    return QuorrinTypeNameOf<T>();
}

template <class T>
std::u16string TypeName16()
{
    const std::string_view name = TypeName<T>();
    return std::u16string(name.begin(), name.end());
}

} // namespace game
