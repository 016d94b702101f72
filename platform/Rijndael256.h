#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Rijndael with a 256-bit block and a 256-bit key in CBC mode (libmcrypt's
// "rijndael-256"). No padding: the input must be whole 32-byte blocks.
class Rijndael256 final {
public:
    static constexpr std::size_t kBlockSize = 32;
    static constexpr std::size_t kKeySize = 32;

    using Bytes = std::vector<std::uint8_t>;

    // nullopt when the key or IV is not 32 bytes, the input is not whole blocks,
    // or the cipher module cannot be opened (logged).
    static std::optional<Bytes> EncryptCbc(
        std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);
    static std::optional<Bytes> DecryptCbc(
        std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);
};

} // namespace platform
