#pragma once
// Ciphertext that cannot be deciphered: wrong length, bad padding, another key, or cipher settings
// the save files do not use.
#include <stdexcept>
#include <string>

namespace game {

class CryptographicError final : public std::runtime_error {
public:
    explicit CryptographicError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace game
