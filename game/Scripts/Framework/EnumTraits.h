#pragma once
// Names of an enumeration's values, declared once per enumeration:
//
//   template <> struct game::EnumTraits<SceneType> {
//       static constexpr std::array entries{EnumEntry{SceneType::Title, u"Title"}, ...};
//   };
//
// Enum<T> parses with it and the default text of a value shows its name.
#include <string_view>
#include <type_traits>

namespace game {

template <class E>
struct EnumEntry {
    E value;
    std::u16string_view name;
};

template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires
{
    EnumTraits<E>::entries;
};

} // namespace game
