#pragma once
// A save file's bytes do not form the value the reader expects.
#include <stdexcept>
#include <string>

namespace game {

class MessagePackFormatError final : public std::runtime_error {
public:
    explicit MessagePackFormatError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace game
