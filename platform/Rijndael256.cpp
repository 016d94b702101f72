/*
 * Encrypts or decrypts a whole buffer in one call through libmcrypt. Both public methods go to
 * Run, which checks the sizes, copies the input, opens a module for the key and IV and transforms
 * the copy in place. Nothing is kept between calls, so each one starts its CBC chain from the IV
 * it is given.
 */
#include "Rijndael256.h"

#include <mcrypt.h>

#include <climits>
#include <memory>
#include <string>

#include "PlatformLog.h"

namespace platform {
namespace {

enum class Direction { Encrypt, Decrypt };

// Expects a module whose initialisation succeeded, since it ends the cipher run before closing.
// That is why OpenModule wraps the handle only at its end.
struct ModuleCloser {
    void operator()(CRYPT_STREAM* module) const
    {
        mcrypt_generic_deinit(module);
        mcrypt_module_close(module);
    }
};
using Module = std::unique_ptr<CRYPT_STREAM, ModuleCloser>;

bool ValidSizes(std::size_t length, std::size_t keySize, std::size_t ivSize)
{
    // The upper limit is there because Run passes the length to mcrypt as an int. A length of 0 or
    // 64 passes; 33 fails, as 33 % 32 is 1.
    return keySize == Rijndael256::kKeySize && ivSize == Rijndael256::kBlockSize &&
        length % Rijndael256::kBlockSize == 0 && length <= INT_MAX;
}

Module OpenModule(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
{
    // Arrays rather than literals, because mcrypt takes the names through non-const pointers.
    char algorithm[] = "rijndael-256";
    char mode[] = "cbc";
    MCRYPT raw = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
    if (raw == MCRYPT_FAILED) {
        PlatformLog::Error("Rijndael256", "cannot open the rijndael-256 cbc module");
        return nullptr;
    }
    // mcrypt copies the key and IV; it only wants non-const pointers.
    Rijndael256::Bytes keyCopy(key.begin(), key.end());
    Rijndael256::Bytes ivCopy(iv.begin(), iv.end());
    // A negative result means failure. No Module owns the handle yet, so it is closed by hand.
    if (mcrypt_generic_init(raw, keyCopy.data(), static_cast<int>(keyCopy.size()), ivCopy.data()) < 0) {
        PlatformLog::Error("Rijndael256", "cannot initialise the cipher");
        mcrypt_module_close(raw);
        return nullptr;
    }
    return Module(raw);
}

std::optional<Rijndael256::Bytes> Run(Direction direction, std::span<const std::uint8_t> input,
    std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
{
    if (!ValidSizes(input.size(), key.size(), iv.size())) {
        return std::nullopt;
    }
    Rijndael256::Bytes output(input.begin(), input.end());
    // Empty input succeeds with empty output and needs no module, but the key and IV sizes have
    // been checked by then.
    if (output.empty()) {
        return output;
    }
    const Module module = OpenModule(key, iv);
    if (!module) {
        return std::nullopt;
    }
    const int length = static_cast<int>(output.size());
    // Both functions overwrite the buffer they are given, which is why Run works on a copy. After
    // a failure the partly processed copy is dropped rather than returned.
    const int result = direction == Direction::Encrypt ? mcrypt_generic(module.get(), output.data(), length)
                                                       : mdecrypt_generic(module.get(), output.data(), length);
    if (result != 0) {
        PlatformLog::Error("Rijndael256", "cipher pass failed");
        return std::nullopt;
    }
    return output;
}

} // namespace

std::optional<Rijndael256::Bytes> Rijndael256::EncryptCbc(
    std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
{
    return Run(Direction::Encrypt, plain, key, iv);
}

std::optional<Rijndael256::Bytes> Rijndael256::DecryptCbc(
    std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
{
    return Run(Direction::Decrypt, cipher, key, iv);
}

} // namespace platform
