#pragma once
// A file operation that could not be carried out (full storage, no permission, unreadable file).
#include <stdexcept>
#include <string>

namespace game {

class IOException final : public std::runtime_error {
public:
    explicit IOException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace game
