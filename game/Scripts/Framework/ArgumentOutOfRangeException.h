#pragma once
// An index or count outside the range the operation accepts.
#include "Framework/ArgumentException.h"

namespace game {

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(
        const std::string& message = "Specified argument was out of the range of valid values.") :
        ArgumentException(message)
    {
    }
};

} // namespace game
