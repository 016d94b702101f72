#pragma once
// A call that is not valid in the object's current state.
#include <stdexcept>
#include <string>

namespace game {

class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(
        const std::string& message = "Operation is not valid due to the current state of the object.") :
        std::logic_error(message)
    {
    }
};

} // namespace game
