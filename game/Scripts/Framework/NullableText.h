#pragma once
// A text field of a record that may be null, as the save files distinguish null (nil) from the empty
// text (""). Reads as a std::u16string (the empty text while null); assigning any text makes it non-null.
// Null equals only null, so a null text differs from "".
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class NullableText final {
public:
    NullableText() = default; // null
    NullableText(std::nullptr_t) {}
    NullableText(std::u16string value) : text(std::move(value)), isNull(false) {}
    NullableText(std::u16string_view value) : text(value), isNull(false) {}
    NullableText(const char16_t* value) : isNull(value == nullptr)
    {
        if (value)
            text = value;
    }

    static NullableText Null() { return {}; }

    bool IsNull() const { return isNull; }
    bool IsNullOrEmpty() const { return text.empty(); }
    // The text; the empty text while null.
    const std::u16string& Value() const { return text; }
    operator const std::u16string&() const { return text; }
    bool empty() const { return text.empty(); }
    std::size_t size() const { return text.size(); }

    friend bool operator==(const NullableText& a, const NullableText& b)
    {
        return a.isNull == b.isNull && a.text == b.text;
    }

private:
    std::u16string text;
    bool isNull = true;
};

} // namespace game
