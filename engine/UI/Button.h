#pragma once
// A selectable that calls its click listeners, in the order they were added, when it is clicked while
// interactable.
#include "Core/Event.h"
#include "UI/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does, without a pointer (tests and keyboard shortcuts).
    void Press();
};

} // namespace engine
