#pragma once
// A stored value asked for as another type than the one it was stored with.
#include <stdexcept>
#include <string>

namespace game {

class InvalidCastException : public std::logic_error {
public:
    explicit InvalidCastException(const std::string& message = "Specified cast is not valid.") :
        std::logic_error(message)
    {
    }
};

} // namespace game
