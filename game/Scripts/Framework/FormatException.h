#pragma once
// A text that is no valid literal of the requested type.
#include <stdexcept>
#include <string>

namespace game {

class FormatException : public std::invalid_argument {
public:
    explicit FormatException(const std::string& message = "Input string was not in a correct format.") :
        std::invalid_argument(message)
    {
    }
};

} // namespace game
