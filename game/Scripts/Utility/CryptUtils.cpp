/*
 * Encrypts and decrypts bytes or text with 256-bit Rijndael in CBC mode, optionally carried as
 * Base64. All public methods end in Encrypt or Decrypt, which check the settings, handle the
 * padding and run the platform cipher. Text passes through UTF-8 before encryption and back to
 * UTF-16 after decryption. Decryption needs the same key and initialisation vector that were used
 * to encrypt. Bad settings, block lengths or padding throw CryptographicError, malformed Base64
 * throws FormatException.
 */
#include "Utility/CryptUtils.h"

#include <algorithm>
#include <string>

#include "Framework/FormatException.h"
#include "Rijndael256.h"
#include "Text/Utf.h"
#include "Utility/CryptographicError.h"

namespace game {

namespace {

// A view without a copy: the text must outlive the span.
std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The sizes are given in bits but the key and vector are measured in bytes, so both pairs are
// tested.
void CheckSettings(std::span<const std::uint8_t> key, std::string_view iv, int keySize, int blockSize)
{
    if (keySize != CryptUtils::SupportedSize || blockSize != CryptUtils::SupportedSize)
        throw CryptographicError("only a 256-bit key and a 256-bit block are supported");
    if (key.size() != CryptUtils::BlockBytes || iv.size() != CryptUtils::BlockBytes)
        throw CryptographicError("the key and the initialisation vector must be 32 bytes each");
}

// Removes PKCS #7 padding: the last byte n (1..32) and n bytes of value n.
void RemovePadding(CryptUtils::Bytes& plain)
{
    // Empty input yields 0 and is rejected with the other bad lengths. The test against
    // plain.size() must come before the loop, whose start would otherwise wrap below zero.
    const std::size_t pad = plain.empty() ? 0 : plain.back();
    if (pad == 0 || pad > CryptUtils::BlockBytes || pad > plain.size())
        throw CryptographicError("padding is invalid");
    for (std::size_t i = plain.size() - pad; i < plain.size(); ++i)
        if (plain[i] != pad)
            throw CryptographicError("padding is invalid");
    plain.resize(plain.size() - pad);
}

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::u16string ToBase64(std::span<const std::uint8_t> bytes)
{
    std::u16string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        // Missing bytes of the last group are filled with zeros so that the shifts below stay the
        // same.
        for (std::size_t j = 0; j < 3; ++j)
            group = (group << 8) | (j < count ? bytes[i + j] : 0);
        for (std::size_t j = 0; j < 4; ++j)
            text.push_back(j <= count ? static_cast<char16_t>(Alphabet[(group >> (18 - 6 * j)) & 0x3f]) : u'=');
    }
    return text;
}

// Returns -1 for anything outside the alphabet, including "=" and white space.
int SextetOf(char16_t c)
{
    for (int i = 0; i < 64; ++i)
        if (c == static_cast<char16_t>(Alphabet[i]))
            return i;
    return -1;
}

CryptUtils::Bytes FromBase64(std::u16string_view text)
{
    if (text.size() % 4 != 0)
        throw FormatException("The input is not a valid Base-64 string.");
    CryptUtils::Bytes bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding is recognised only at the end of the last group; an "=" anywhere else reaches
        // SextetOf and is refused.
        const std::size_t pads = last ? (text[i + 3] == u'=') + (text[i + 2] == u'=' && text[i + 3] == u'=') : 0;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const int sextet = j >= 4 - pads ? 0 : SextetOf(text[i + j]);
            if (sextet < 0)
                throw FormatException("The input is not a valid Base-64 string.");
            group = (group << 6) | static_cast<std::uint32_t>(sextet);
        }
        // Each "=" takes away one byte, so "TQ==" gives back only 0x4D.
        for (std::size_t j = 0; j < 3 - pads; ++j)
            bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * j)));
    }
    return bytes;
}

std::span<const std::uint8_t> Utf8Bytes(const std::string& utf8) { return AsBytes(utf8); }

} // namespace

CryptUtils::Bytes CryptUtils::Encrypt(
    std::span<const std::uint8_t> plain, std::string_view iv, Key key, int keySize, int blockSize)
{
    CheckSettings(key.bytes, iv, keySize, blockSize);
    // At least one byte is added, so the padding can always be found again: 5 bytes get 27 more,
    // and a full 32 get another 32.
    const std::size_t pad = BlockBytes - plain.size() % BlockBytes;
    Bytes padded(plain.begin(), plain.end());
    padded.insert(padded.end(), pad, static_cast<std::uint8_t>(pad));
    auto cipher = platform::Rijndael256::EncryptCbc(padded, key.bytes, AsBytes(iv));
    if (!cipher)
        throw CryptographicError("the cipher could not run");
    return std::move(*cipher);
}

CryptUtils::Bytes CryptUtils::Decrypt(
    std::span<const std::uint8_t> cipher, std::string_view iv, Key key, int keySize, int blockSize)
{
    CheckSettings(key.bytes, iv, keySize, blockSize);
    // Padding makes even an empty plain text one block long, so empty input cannot come from
    // Encrypt.
    if (cipher.empty() || cipher.size() % BlockBytes != 0)
        throw CryptographicError("the input is not whole 32-byte blocks");
    auto plain = platform::Rijndael256::DecryptCbc(cipher, key.bytes, AsBytes(iv));
    if (!plain)
        throw CryptographicError("the cipher could not run");
    RemovePadding(*plain);
    return std::move(*plain);
}

CryptUtils::Bytes CryptUtils::EncryptString(
    std::u16string_view text, std::string_view iv, Key key, int keySize, int blockSize)
{
    // Kept in a named local because Encrypt reads it through a span.
    const std::string utf8 = engine::ToUtf8(text);
    return Encrypt(Utf8Bytes(utf8), iv, key, keySize, blockSize);
}

std::u16string CryptUtils::DecryptString(
    std::span<const std::uint8_t> cipher, std::string_view iv, Key key, int keySize, int blockSize)
{
    const Bytes plain = Decrypt(cipher, iv, key, keySize, blockSize);
    return engine::ToUtf16(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
}

std::u16string CryptUtils::EncryptToBase64(
    std::span<const std::uint8_t> plain, std::string_view iv, Key key, int keySize, int blockSize)
{
    return ToBase64(Encrypt(plain, iv, key, keySize, blockSize));
}

CryptUtils::Bytes CryptUtils::DecryptFromBase64(
    std::u16string_view base64, std::string_view iv, Key key, int keySize, int blockSize)
{
    // Empty Base64 decodes to no bytes, which Decrypt then rejects.
    return Decrypt(FromBase64(base64), iv, key, keySize, blockSize);
}

std::u16string CryptUtils::EncryptStringToBase64(
    std::u16string_view text, std::string_view iv, Key key, int keySize, int blockSize)
{
    return ToBase64(EncryptString(text, iv, key, keySize, blockSize));
}

std::u16string CryptUtils::DecryptStringFromBase64(
    std::u16string_view base64, std::string_view iv, Key key, int keySize, int blockSize)
{
    return DecryptString(FromBase64(base64), iv, key, keySize, blockSize);
}

} // namespace game
