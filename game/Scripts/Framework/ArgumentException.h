#pragma once
// An argument the operation does not accept.
#include <stdexcept>
#include <string>

namespace game {

class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message = "Value does not fall within the expected range.") :
        std::invalid_argument(message)
    {
    }
};

} // namespace game
