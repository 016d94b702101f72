#pragma once
// A JSON text that cannot be mapped onto a record: malformed, or a value of the wrong type. The message
// names the source (a resource path when known) and the field.
#include <stdexcept>
#include <string>

namespace engine {

class JsonError final : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
