#pragma once
// A parsed number outside the range of its type.
#include <stdexcept>
#include <string>

namespace game {

class OverflowException : public std::overflow_error {
public:
    explicit OverflowException(const std::string& message = "Value was either too large or too small.") :
        std::overflow_error(message)
    {
    }
};

} // namespace game
