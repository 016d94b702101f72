#include "Framework/Storage/File/MessagePackWriter.h"

#include "Text/Utf.h"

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

void MessagePackWriter::WriteHeader(std::size_t count, std::uint8_t fixBase, std::size_t fixLimit, std::uint8_t form16)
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
    engine::ForEachCodePoint(text, [&](char32_t code) { length += engine::Utf8Length(code); });
    WriteHeader(length, 0xa0, 32, 0xda);
    const std::size_t start = bytes.size();
    bytes.resize(start + length);
    std::uint8_t* out = bytes.data() + start;
    engine::ForEachCodePoint(text, [&](char32_t code) { out = engine::EncodeUtf8(code, out); });
}

} // namespace game
