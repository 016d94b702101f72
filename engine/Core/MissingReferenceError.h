#pragma once
// Thrown when code reaches through a handle whose object has been destroyed.
#include <stdexcept>

namespace engine {

class MissingReferenceError final : public std::logic_error {
public:
    MissingReferenceError() : std::logic_error("the object of this reference has been destroyed") {}
};

} // namespace engine
