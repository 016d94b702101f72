#include "Framework/Storage/File/MessagePackWriter.h"

#include <algorithm>
#include <bit>

namespace game {

void MessagePackWriter::PutBigEndian(std::uint64_t value, int byteCount)
{
    for (int shift = (byteCount - 1) * 8; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void MessagePackWriter::WriteSigned(std::int64_t value)
{
    if (value >= 0 && value <= 127) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    } else if (value >= -32 && value < 0) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    } else if (value >= INT8_MIN && value < -32) {
        bytes.push_back(0xd0);
        PutBigEndian(static_cast<std::uint64_t>(value), 1);
    } else if (value >= INT16_MIN && value <= INT16_MAX) {
        bytes.push_back(0xd1);
        PutBigEndian(static_cast<std::uint64_t>(value), 2);
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        bytes.push_back(0xd2);
        PutBigEndian(static_cast<std::uint64_t>(value), 4);
    } else {
        bytes.push_back(0xd3);
        PutBigEndian(static_cast<std::uint64_t>(value), 8);
    }
}

void MessagePackWriter::WriteUnsigned(std::uint64_t value)
{
    if (value <= 127) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    } else if (value <= UINT8_MAX) {
        bytes.push_back(0xcc);
        PutBigEndian(value, 1);
    } else if (value <= UINT16_MAX) {
        bytes.push_back(0xcd);
        PutBigEndian(value, 2);
    } else if (value <= UINT32_MAX) {
        bytes.push_back(0xce);
        PutBigEndian(value, 4);
    } else {
        bytes.push_back(0xcf);
        PutBigEndian(value, 8);
    }
}

void MessagePackWriter::WriteFloat(float value)
{
    bytes.push_back(0xca);
    PutBigEndian(std::bit_cast<std::uint32_t>(value), 4);
}

void MessagePackWriter::WriteDouble(double value)
{
    bytes.push_back(0xcb);
    PutBigEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void MessagePackWriter::WriteHeader(std::size_t count, std::uint8_t fixBase, std::size_t fixLimit,
                                    std::uint8_t form16)
{
    if (count < fixLimit) {
        bytes.push_back(static_cast<std::uint8_t>(fixBase + count));
    } else if (count <= UINT16_MAX) {
        bytes.push_back(form16);
        PutBigEndian(count, 2);
    } else {
        bytes.push_back(static_cast<std::uint8_t>(form16 + 1));
        PutBigEndian(count, 4);
    }
}

void MessagePackWriter::WriteRaw(std::string_view raw)
{
    WriteHeader(raw.size(), 0xa0, 32, 0xda);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
}

void MessagePackWriter::WriteArrayHeader(std::size_t count) { WriteHeader(count, 0x90, 16, 0xdc); }

void MessagePackWriter::WriteMapHeader(std::size_t count) { WriteHeader(count, 0x80, 16, 0xde); }

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xd800 && unit <= 0xdbff; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xdc00 && unit <= 0xdfff; }

// Calls emit(code point) for each code point of text; lone surrogates become U+FFFD.
template <class Emit>
void ForEachCodePoint(std::u16string_view text, Emit&& emit)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0xd800 || unit > 0xdfff) {
            emit(char32_t{unit});
        } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            emit(0x10000 + ((char32_t{unit} - 0xd800) << 10) + (char32_t{text[i + 1]} - 0xdc00));
            ++i;
        } else {
            emit(char32_t{0xfffd});
        }
    }
}

std::size_t Utf8Length(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

std::uint8_t* PutUtf8(std::uint8_t* out, char32_t code)
{
    if (code < 0x80) {
        *out++ = static_cast<std::uint8_t>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<std::uint8_t>(0xc0 | (code >> 6));
        *out++ = static_cast<std::uint8_t>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        *out++ = static_cast<std::uint8_t>(0xe0 | (code >> 12));
        *out++ = static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3f));
        *out++ = static_cast<std::uint8_t>(0x80 | (code & 0x3f));
    } else {
        *out++ = static_cast<std::uint8_t>(0xf0 | (code >> 18));
        *out++ = static_cast<std::uint8_t>(0x80 | ((code >> 12) & 0x3f));
        *out++ = static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3f));
        *out++ = static_cast<std::uint8_t>(0x80 | (code & 0x3f));
    }
    return out;
}

} // namespace

// Measures the UTF-8 length first, so the bytes go straight behind their header.
void MessagePackWriter::WriteText(std::u16string_view text)
{
    if (std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; })) {
        WriteHeader(text.size(), 0xa0, 32, 0xda);
        const std::size_t start = bytes.size();
        bytes.resize(start + text.size());
        std::transform(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(start),
                       [](char16_t unit) { return static_cast<std::uint8_t>(unit); });
        return;
    }
    std::size_t length = 0;
    ForEachCodePoint(text, [&](char32_t code) { length += Utf8Length(code); });
    WriteHeader(length, 0xa0, 32, 0xda);
    const std::size_t start = bytes.size();
    bytes.resize(start + length);
    std::uint8_t* out = bytes.data() + start;
    ForEachCodePoint(text, [&](char32_t code) { out = PutUtf8(out, code); });
}

} // namespace game
