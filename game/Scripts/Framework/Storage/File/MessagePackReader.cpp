#include "Framework/Storage/File/MessagePackReader.h"

#include "Text/Utf.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "Framework/Storage/File/MessagePackFormatError.h"

namespace game {

void MessagePackReader::Fail(const std::string& message) const
{
    throw MessagePackFormatError(message + " at byte " + std::to_string(position));
}

void MessagePackReader::Require(std::size_t count, const char* what) const
{
    if (count > Remaining())
        Fail(std::string("end of data in ") + what);
}

std::uint8_t MessagePackReader::PeekByte() const
{
    Require(1, "a value");
    return bytes[position];
}

std::uint8_t MessagePackReader::NextByte()
{
    const std::uint8_t byte = PeekByte();
    ++position;
    return byte;
}

std::uint64_t MessagePackReader::ReadBigEndian(int byteCount)
{
    Require(static_cast<std::size_t>(byteCount), "a number");
    std::uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i)
        value = (value << 8) | bytes[position++];
    return value;
}

bool MessagePackReader::TryReadNil()
{
    if (PeekByte() != 0xc0)
        return false;
    ++position;
    return true;
}

namespace {

std::string Hex(std::uint8_t byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", byte);
    return text;
}

std::int64_t CutSigned(std::int64_t value, int bits)
{
    if (bits >= 64)
        return value;
    const std::uint64_t mask = (std::uint64_t {1} << bits) - 1;
    const std::uint64_t low = static_cast<std::uint64_t>(value) & mask;
    const std::uint64_t sign = std::uint64_t {1} << (bits - 1);
    return static_cast<std::int64_t>((low ^ sign) - sign);
}

std::uint64_t CutUnsigned(std::uint64_t value, int bits)
{
    return bits >= 64 ? value : value & ((std::uint64_t {1} << bits) - 1);
}

} // namespace

std::int64_t MessagePackReader::ReadSigned(int bits)
{
    const std::uint8_t first = NextByte();
    std::int64_t value = 0;
    if (first <= 0x7f || first >= 0xe0)
        value = static_cast<std::int8_t>(first);
    else if (first == 0xd0)
        value = static_cast<std::int8_t>(ReadBigEndian(1));
    else if (first == 0xd1)
        value = static_cast<std::int16_t>(ReadBigEndian(2));
    else if (first == 0xd2)
        value = static_cast<std::int32_t>(ReadBigEndian(4));
    else if (first == 0xd3 && bits == 64)
        value = static_cast<std::int64_t>(ReadBigEndian(8));
    else
        Fail("a signed integer field cannot hold " + Hex(first));
    return CutSigned(value, bits);
}

std::uint64_t MessagePackReader::ReadUnsigned(int bits)
{
    const std::uint8_t first = NextByte();
    std::uint64_t value = 0;
    if (first <= 0x7f)
        value = first;
    else if (first == 0xcc)
        value = ReadBigEndian(1);
    else if (first == 0xcd)
        value = ReadBigEndian(2);
    else if (first == 0xce)
        value = ReadBigEndian(4);
    else if (first == 0xcf && bits == 64)
        value = ReadBigEndian(8);
    else
        Fail("an unsigned integer field cannot hold " + Hex(first));
    return CutUnsigned(value, bits);
}

float MessagePackReader::ReadFloat()
{
    const std::uint8_t first = NextByte();
    if (first != 0xca)
        Fail("a float field cannot hold " + Hex(first));
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadBigEndian(4)));
}

double MessagePackReader::ReadDouble()
{
    const std::uint8_t first = NextByte();
    if (first != 0xcb)
        Fail("a double field cannot hold " + Hex(first));
    return std::bit_cast<double>(ReadBigEndian(8));
}

bool MessagePackReader::ReadBool()
{
    const std::uint8_t first = NextByte();
    if (first != 0xc2 && first != 0xc3)
        Fail("a bool field cannot hold " + Hex(first));
    return first == 0xc3;
}

std::size_t MessagePackReader::ReadCount(
    std::uint8_t first, std::uint8_t fixBase, std::uint8_t fixMask, std::uint8_t form16, const char* what)
{
    if ((first & static_cast<std::uint8_t>(~fixMask)) == fixBase)
        return first & fixMask;
    if (first == form16)
        return static_cast<std::size_t>(ReadBigEndian(2));
    if (first == form16 + 1)
        return static_cast<std::size_t>(ReadBigEndian(4));
    Fail(std::string("expected ") + what + ", found " + Hex(first));
}

std::string_view MessagePackReader::ReadRaw()
{
    const std::size_t length = ReadCount(NextByte(), 0xa0, 0x1f, 0xda, "a raw string");
    Require(length, "a raw string");
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data() + position), length);
    position += length;
    return raw;
}

std::size_t MessagePackReader::ReadArrayHeader()
{
    const std::size_t count = ReadCount(NextByte(), 0x90, 0x0f, 0xdc, "an array");
    Require(count, "an array");
    return count;
}

std::size_t MessagePackReader::ReadMapHeader()
{
    const std::size_t count = ReadCount(NextByte(), 0x80, 0x0f, 0xde, "a map");
    if (count > Remaining() / 2)
        Fail("end of data in a map");
    return count;
}

std::u16string MessagePackReader::ReadText()
{
    std::string_view raw = ReadRaw();
    if (std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::u16string(raw.begin(), raw.end());
    std::u16string text;
    text.reserve(raw.size());
    while (!raw.empty()) {
        const engine::Utf8Decoded decoded = engine::DecodeUtf8(raw);
        raw.remove_prefix(decoded.length);
        engine::AppendUtf16(text, decoded.code);
    }
    return text;
}

} // namespace game
