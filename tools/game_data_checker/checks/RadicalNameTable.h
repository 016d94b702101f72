#pragma once
// The reviewed names of the radicals by the place the radical takes in a kanji (きへん on the left, き
// elsewhere), and the place it takes in each kanji the radical lists file.
#include <optional>
#include <string>
#include <string_view>

namespace tools::checks {

enum class RadicalPlace { Left, Right, Top, Bottom, Hanging, Wrap, Enclosure, Other };

struct RadicalName {
    int number; // classical radical number
    std::u32string_view form;
    RadicalPlace place; // Other: any place without a row of its own
    std::u32string_view name;
};

// The row naming radical `number` at `place`, else its Other row; nullptr when neither exists.
const RadicalName* RadicalNameAt(int number, RadicalPlace place);
// True when the radical's name depends on its place, so each kanji needs a reviewed place.
bool RadicalNameHasPlaces(int number);
// The reviewed place of the radical in the kanji; nullopt when it is not in the table.
std::optional<RadicalPlace> PlaceOfRadical(char32_t kanji);
// The radical number a name belongs to; nullopt for a name without a row.
std::optional<int> RadicalNumberOfName(std::u32string_view name);
std::string PlaceText(RadicalPlace place);

// A fault text when the radical `number` of `kanji` is not called `name` (and not written `form`, when one is
// given) at its place in that kanji; nullopt when the name is right.
std::optional<std::string> RadicalNameFault(int number, char32_t kanji, std::u32string_view form, std::u32string_view name);

} // namespace tools::checks
