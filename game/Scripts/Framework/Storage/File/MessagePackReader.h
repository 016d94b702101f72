#pragma once
// Reads the MessagePack forms of the save files item by item. Each read accepts only the forms the
// declared field type allows and throws MessagePackFormatError otherwise. Counts and lengths are
// checked against the bytes that remain before anything is allocated.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

class MessagePackReader final {
public:
    explicit MessagePackReader(std::span<const std::uint8_t> data) : bytes(data) {}

    // Consumes a nil and returns true when the next item is nil.
    bool TryReadNil();
    // A signed field of the given width: fixints, d0-d2, and d3 for 64 bits; cut to the width.
    std::int64_t ReadSigned(int bits);
    // An unsigned field of the given width: 00-7f, cc-ce, and cf for 64 bits; cut to the width.
    std::uint64_t ReadUnsigned(int bits);
    float ReadFloat();
    double ReadDouble();
    bool ReadBool();
    // The bytes of a raw string (a0-bf, da, db).
    std::string_view ReadRaw();
    // A raw string decoded from UTF-8; malformed sequences become U+FFFD.
    std::u16string ReadText();
    // Element count of an array header; each element needs at least one byte.
    std::size_t ReadArrayHeader();
    // Entry count of a map header; each entry needs at least two bytes.
    std::size_t ReadMapHeader();

    std::size_t Remaining() const { return bytes.size() - position; }

private:
    std::uint8_t PeekByte() const;
    std::uint8_t NextByte();
    std::uint64_t ReadBigEndian(int byteCount);
    std::size_t ReadCount(
        std::uint8_t first, std::uint8_t fixBase, std::uint8_t fixMask, std::uint8_t form16, const char* what);
    void Require(std::size_t count, const char* what) const;
    [[noreturn]] void Fail(const std::string& message) const;

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

} // namespace game
