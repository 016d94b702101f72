#pragma once
// Hears when its object's rectangle trigger starts and stops overlapping another one.
namespace engine {

class RectTrigger;

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter2D(RectTrigger& other) = 0;
    virtual void OnTriggerExit2D(RectTrigger& other) = 0;
};

} // namespace engine
