/*
 * Turns text with bold, colour and size tags into one styled unit per visible UTF-16 unit. Parse
 * scans the text, ReadTag recognises a tag at a '<', and StyleStack tracks which styles are open.
 * Whatever is malformed, unknown or closes nothing stays in the output as literal text. StripTags
 * goes through the same Parse, so it removes exactly the tags that styling would consume.
 */
#include "Font/RichText.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

namespace engine {

namespace {

struct NamedColor {
    const char* name;
    SDL_Color color;
};

// Names must be in lower case, since ParseColor lowers its input before comparing.
constexpr std::array<NamedColor, 22> NamedColors {{
    {"aqua", {0, 255, 255, 255}},
    {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},
    {"cyan", {0, 255, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},
    {"green", {0, 128, 0, 255}},
    {"grey", {128, 128, 128, 255}},
    {"lightblue", {173, 216, 230, 255}},
    {"lime", {0, 255, 0, 255}},
    {"magenta", {255, 0, 255, 255}},
    {"maroon", {128, 0, 0, 255}},
    {"navy", {0, 0, 128, 255}},
    {"olive", {128, 128, 0, 255}},
    {"orange", {255, 165, 0, 255}},
    {"purple", {128, 0, 128, 255}},
    {"red", {255, 0, 0, 255}},
    {"silver", {192, 192, 192, 255}},
    {"teal", {0, 128, 128, 255}},
    {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
}};

std::string Narrow(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text) {
        // Tags and colour names are pure ASCII, so other text becomes an empty string, which
        // matches none of them.
        if (c > 0x7F)
            return {};
        out.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Upper-case digits need no case here because Narrow has already lowered them.
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

enum class TagKind { Color, Bold, Size };

// The colour and size carry meaning only in an opening tag of that kind.
struct Tag {
    TagKind kind;
    bool closing = false;
    SDL_Color color {};
    int size = 0;
    size_t length = 0; // characters from '<' to '>' inclusive
};

std::optional<Tag> ReadTag(const std::u16string& text, size_t at)
{
    // Expects '<' at the given position and takes the nearest '>' as the end, so a tag can't
    // contain one.
    const size_t close = text.find(u'>', at);
    if (close == std::u16string::npos)
        return std::nullopt;
    const std::string body = Narrow(text.substr(at + 1, close - at - 1));
    Tag tag {TagKind::Bold};
    tag.length = close - at + 1;
    if (body == "b" || body == "/b") {
        tag.closing = body[0] == '/';
        return tag;
    }
    if (body == "/color" || body == "/size") {
        tag.kind = body == "/color" ? TagKind::Color : TagKind::Size;
        tag.closing = true;
        return tag;
    }
    if (body.rfind("color=", 0) == 0) {
        tag.kind = TagKind::Color;
        std::string value = body.substr(6);
        // Quotes are optional but must match: "red" in double or single quotes reads as red.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        if (!RichText::ParseColor(std::u16string(value.begin(), value.end()), tag.color))
            return std::nullopt;
        return tag;
    }
    if (body.rfind("size=", 0) == 0) {
        tag.kind = TagKind::Size;
        const std::string value = body.substr(5);
        // Digits only, so signs and units are refused, and the limit of four digits keeps atoi
        // within range. Zero is turned down below.
        if (value.empty() || value.size() > 4 ||
            !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        tag.size = std::atoi(value.c_str());
        return tag.size > 0 ? std::optional<Tag>(tag) : std::nullopt;
    }
    return std::nullopt;
}

// Each kind of tag has its own stack or counter, so tags may overlap: closing bold before a colour
// opened inside it leaves that colour active.
struct StyleStack {
    std::vector<SDL_Color> colors;
    std::vector<int> sizes;
    int boldDepth = 0;

    // Applies a tag; false when it closes nothing that is open, so it stays literal text.
    bool Apply(const Tag& tag)
    {
        switch (tag.kind) {
        case TagKind::Bold:
            if (tag.closing && boldDepth == 0)
                return false;
            boldDepth += tag.closing ? -1 : 1;
            return true;
        case TagKind::Color: return Push(colors, tag.closing, tag.color);
        case TagKind::Size: return Push(sizes, tag.closing, tag.size);
        }
        return false;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, bool closing, T value)
    {
        if (!closing) {
            stack.push_back(value);
            return true;
        }
        // A closing tag ends the most recent open one of its kind; its value is not used.
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }
};

} // namespace

bool RichText::ParseColor(const std::u16string& value, SDL_Color& color)
{
    const std::string text = Narrow(value);
    if (!text.empty() && text[0] == '#') {
        // Six or eight hex digits after '#'. Both lengths are odd, so the pairs read below never
        // run past the end.
        if (text.size() != 7 && text.size() != 9)
            return false;
        Uint8 channels[4] = {0, 0, 0, 255};
        for (size_t i = 1; i < text.size(); i += 2) {
            const int high = HexDigit(text[i]);
            const int low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0)
                return false;
            // Maps the pairs at 1, 3, 5 and 7 to channels 0 to 3: in #ff8000 the pair at 3 gives
            // green 8 * 16 + 0 = 128. Alpha stays 255 when absent, and the output colour is
            // untouched on failure.
            channels[(i - 1) / 2] = static_cast<Uint8>(high * 16 + low);
        }
        color = SDL_Color {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    for (const NamedColor& named : NamedColors) {
        if (text == named.name) {
            color = named.color;
            return true;
        }
    }
    return false;
}

std::vector<StyledUnit> RichText::Parse(const std::u16string& text, const TextStyle& base, bool richText)
{
    std::vector<StyledUnit> units;
    units.reserve(text.size());
    StyleStack stack;
    for (size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == u'<') {
            // Apply runs only on a well-formed tag. If either step refuses, the '<' is emitted as
            // an ordinary unit and scanning goes on with the next character.
            if (const auto tag = ReadTag(text, i); tag && stack.Apply(*tag)) {
                // One less than the length, as the loop's own increment takes the last step.
                i += tag->length - 1;
                continue;
            }
        }
        StyledUnit unit;
        unit.unit = text[i];
        // Counts the tags as well: in <b>Hi the H has index 3.
        unit.sourceIndex = static_cast<int>(i);
        unit.color = stack.colors.empty() ? base.color : stack.colors.back();
        // A tag's alpha is scaled by the base alpha, so fading the whole text fades coloured parts
        // too: 128 over a base of 128 gives 64.
        if (!stack.colors.empty())
            unit.color.a = static_cast<Uint8>(unit.color.a * base.color.a / 255);
        unit.fontSize = stack.sizes.empty() ? base.fontSize : stack.sizes.back();
        unit.bold = base.bold || stack.boldDepth > 0;
        units.push_back(unit);
    }
    return units;
}

std::u16string RichText::StripTags(const std::u16string& text)
{
    std::u16string out;
    // The base style has no effect on which units survive, so a default one will do.
    for (const StyledUnit& unit : Parse(text, TextStyle {}, true))
        out.push_back(unit.unit);
    return out;
}

} // namespace engine
