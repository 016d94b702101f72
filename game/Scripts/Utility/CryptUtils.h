#pragma once
// The save-file cipher: Rijndael with 256-bit key and block, CBC, PKCS #7 padding, one pass over the
// whole input. The initialisation vector is always a text used as its UTF-8 bytes; the key is given
// as bytes or as a text. Sizes are in bits (key size, then block size); only 256 and 256 exist.
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class CryptUtils final {
public:
    using Bytes = std::vector<std::uint8_t>;

    // A key given as bytes or as a text (its bytes as they stand); viewed for the one call.
    class Key {
    public:
        template <class K>
        requires std::convertible_to<const K&, std::string_view> ||
            std::convertible_to<const K&, std::span<const std::uint8_t>>
            Key(const K& key) // NOLINT(google-explicit-constructor): either kind passes as it is
        {
            if constexpr (std::convertible_to<const K&, std::string_view>) {
                const std::string_view text = key;
                bytes = {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
            } else {
                bytes = key;
            }
        }
        std::span<const std::uint8_t> bytes;
    };

    static Bytes Encrypt(std::span<const std::uint8_t> plain, std::string_view iv, Key key, int keySize, int blockSize);
    // Throws CryptographicError when the input is not whole blocks or its padding is not valid.
    static Bytes Decrypt(
        std::span<const std::uint8_t> cipher, std::string_view iv, Key key, int keySize, int blockSize);

    // Texts are enciphered as their UTF-8 bytes; Base64 texts use the standard alphabet with padding
    // (FormatException when one does not decode).
    static Bytes EncryptString(std::u16string_view text, std::string_view iv, Key key, int keySize, int blockSize);
    static std::u16string DecryptString(
        std::span<const std::uint8_t> cipher, std::string_view iv, Key key, int keySize, int blockSize);
    static std::u16string EncryptToBase64(
        std::span<const std::uint8_t> plain, std::string_view iv, Key key, int keySize, int blockSize);
    static Bytes DecryptFromBase64(
        std::u16string_view base64, std::string_view iv, Key key, int keySize, int blockSize);
    static std::u16string EncryptStringToBase64(
        std::u16string_view text, std::string_view iv, Key key, int keySize, int blockSize);
    static std::u16string DecryptStringFromBase64(
        std::u16string_view base64, std::string_view iv, Key key, int keySize, int blockSize);

    static constexpr int SupportedSize = 256;
    static constexpr std::size_t BlockBytes = 32;
};

} // namespace game
