#pragma once
// The base of every pointer-event interface.
namespace engine {

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

} // namespace engine
