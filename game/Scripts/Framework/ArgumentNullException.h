#pragma once
// A required argument that was null.
#include "Framework/ArgumentException.h"

namespace game {

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& message = "Value cannot be null.") : ArgumentException(message) {}
};

} // namespace game
