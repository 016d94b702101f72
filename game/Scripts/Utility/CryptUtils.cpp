#include "Utility/CryptUtils.h"

#include <string>

#include "Rijndael256.h"
#include "Utility/CryptographicError.h"

namespace game {

namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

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
    const std::size_t pad = plain.empty() ? 0 : plain.back();
    if (pad == 0 || pad > CryptUtils::BlockBytes || pad > plain.size())
        throw CryptographicError("padding is invalid");
    for (std::size_t i = plain.size() - pad; i < plain.size(); ++i)
        if (plain[i] != pad)
            throw CryptographicError("padding is invalid");
    plain.resize(plain.size() - pad);
}

} // namespace

CryptUtils::Bytes CryptUtils::Encrypt(std::span<const std::uint8_t> plain, std::string_view iv,
                                      std::span<const std::uint8_t> key, int keySize, int blockSize)
{
    CheckSettings(key, iv, keySize, blockSize);
    const std::size_t pad = BlockBytes - plain.size() % BlockBytes;
    Bytes padded(plain.begin(), plain.end());
    padded.insert(padded.end(), pad, static_cast<std::uint8_t>(pad));
    auto cipher = platform::Rijndael256::EncryptCbc(padded, key, AsBytes(iv));
    if (!cipher)
        throw CryptographicError("the cipher could not run");
    return std::move(*cipher);
}

CryptUtils::Bytes CryptUtils::Encrypt(std::span<const std::uint8_t> plain, std::string_view iv,
                                      std::string_view key, int keySize, int blockSize)
{
    return Encrypt(plain, iv, AsBytes(key), keySize, blockSize);
}

CryptUtils::Bytes CryptUtils::Decrypt(std::span<const std::uint8_t> cipher, std::string_view iv,
                                      std::span<const std::uint8_t> key, int keySize, int blockSize)
{
    CheckSettings(key, iv, keySize, blockSize);
    if (cipher.empty() || cipher.size() % BlockBytes != 0)
        throw CryptographicError("the input is not whole 32-byte blocks");
    auto plain = platform::Rijndael256::DecryptCbc(cipher, key, AsBytes(iv));
    if (!plain)
        throw CryptographicError("the cipher could not run");
    RemovePadding(*plain);
    return std::move(*plain);
}

CryptUtils::Bytes CryptUtils::Decrypt(std::span<const std::uint8_t> cipher, std::string_view iv,
                                      std::string_view key, int keySize, int blockSize)
{
    return Decrypt(cipher, iv, AsBytes(key), keySize, blockSize);
}

} // namespace game
