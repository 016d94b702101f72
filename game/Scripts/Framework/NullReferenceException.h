#pragma once
// A null record, list or function was used.
#include <stdexcept>
#include <string>

namespace game {

class NullReferenceException : public std::logic_error {
public:
    explicit NullReferenceException(
        const std::string& message = "Object reference not set to an instance of an object.") :
        std::logic_error(message)
    {
    }
};

} // namespace game
