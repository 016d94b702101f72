#pragma once
// Receives the events of the clips its object's animator plays, by function name.
#include <string>

namespace engine {

class IAnimationEventHandler {
public:
    virtual ~IAnimationEventHandler() = default;
    virtual void OnAnimationEvent(const std::string& functionName) = 0;
};

} // namespace engine
