#pragma once
// A setting or call the class does not support.
#include <stdexcept>
#include <string>

namespace game {

class NotSupportedException : public std::logic_error {
public:
    explicit NotSupportedException(const std::string& message = "Specified method is not supported.") :
        std::logic_error(message)
    {
    }
};

} // namespace game
