/*
 * Folds values into one running 64-bit state, eight bytes at a time. The Add overloads reduce
 * their argument to raw bytes for AddBytes, which feeds Mix. Order matters: the same values added
 * in another order generally give another digest.
 */
#pragma once
// A 64-bit digest of what a graphic draws: two frames whose digests agree draw the same picture.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Digest final {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    Digest& Add(const T& value)
    {
        return AddBytes(&value, sizeof(T));
    }
    template <class T>
    Digest& Add(const std::vector<T>& values)
    {
        // Mixing in the length first keeps neighbouring lists apart: {1}, {2, 3} differs from {1,
        // 2}, {3}.
        Add(values.size());
        return AddBytes(values.data(), values.size() * sizeof(T));
    }
    Digest& Add(const std::string& text)
    {
        Add(text.size());
        return AddBytes(text.data(), text.size());
    }
    Digest& AddBytes(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            // memcpy reads the word whatever the alignment of the data.
            std::memcpy(&word, bytes + i, 8);
            Mix(word);
        }
        // The remaining zero to seven bytes are shifted in behind the size: bytes 01 02 03 give
        // 0x03010203. Empty input still mixes a zero.
        std::uint64_t tail = size;
        for (; i < size; ++i)
            tail = tail << 8 | bytes[i];
        Mix(tail);
        return *this;
    }
    std::uint64_t value() const { return state_; }

private:
    void Mix(std::uint64_t word)
    {
        state_ = std::rotl(state_ ^ (word * 0x9E3779B97F4A7C15ull), 27) * 0xC2B2AE3D27D4EB4Full + 0x165667B19E3779F9ull;
    }
    std::uint64_t state_ = 0x84222325CBF29CE4ull;
};

} // namespace engine
