#pragma once
// Rich-text markup of UI texts: <color=#rrggbb[aa]> or <color=name>, <b>, <size=N> and their closing
// tags, nested. Tags vanish from the visible text; a malformed or unknown tag stays as literal text.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

namespace engine {

struct StyledUnit {
    char16_t unit = 0; // one UTF-16 unit of visible text
    int sourceIndex = 0; // its position in the marked-up text
    SDL_Color color {};
    int fontSize = 0;
    bool bold = false;
};

struct TextStyle {
    SDL_Color color {0, 0, 0, 255};
    int fontSize = 14;
    bool bold = false;
};

class RichText final {
public:
    static std::vector<StyledUnit> Parse(const std::u16string& text, const TextStyle& base, bool richText);
    // The text with every recognised tag removed.
    static std::u16string StripTags(const std::u16string& text);
    // "#rrggbb", "#rrggbbaa" or a colour name; false when it is neither.
    static bool ParseColor(const std::u16string& value, SDL_Color& color);
};

} // namespace engine
