#pragma once
// Writes the MessagePack forms of the save files: the first published type set only (raw strings,
// no str 8, bin or ext), big-endian, smallest form for each value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class MessagePackWriter final {
public:
    MessagePackWriter() { bytes.reserve(1024); }

    void WriteNil() { bytes.push_back(0xc0); }
    void WriteBool(bool value) { bytes.push_back(value ? 0xc3 : 0xc2); }
    // Signed fields: 0..127 and -32..-1 in one byte, then d0, d1, d2, d3 (never cc-cf).
    void WriteSigned(std::int64_t value);
    // Unsigned fields and characters: 0..127 in one byte, then cc, cd, ce, cf.
    void WriteUnsigned(std::uint64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    // A raw string of the given bytes (a0-bf, da, db).
    void WriteRaw(std::string_view bytes);
    // A text as the raw string of its UTF-8 bytes; lone surrogates become U+FFFD.
    void WriteText(std::u16string_view text);
    void WriteArrayHeader(std::size_t count);
    void WriteMapHeader(std::size_t count);

    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes); }

private:
    void WriteHeader(std::size_t count, std::uint8_t fixBase, std::size_t fixLimit, std::uint8_t form16);
    void PutBigEndian(std::uint64_t value, int byteCount);

    std::vector<std::uint8_t> bytes;
};

} // namespace game
