#pragma once
// The draggable choice button: remembers which of the four question cells ("QuestionMask_1" to
// "QuestionMask_4") it overlaps while the screen drags it, and reports its index on release.
#include "Core/Event.h"
#include "UI/ITriggerHandler.h"
#include "Views/SelectionButtonController.h"

#include <functional>
#include <string_view>

namespace game {

class DragButtonController final : public SelectionButtonController, public engine::ITriggerHandler {
public:
    using CallbackButtonPointUp = std::function<void(int selectionId)>;

    // The release callback, dropped once its owner is destroyed.
    template <class Owner>
    void SetSelectionButtonUpCallback(const Owner& owner, CallbackButtonPointUp callback)
    {
        buttonUpCallbackFunc.Clear();
        buttonUpCallbackFunc.Add(owner, std::move(callback));
    }
    // Index 0 to 3 of the question cell under the button, -1 for none.
    int HitQuestionMojiNumber() const { return hitQuestionMojiNumber; }
    // "QuestionMask_1" .. "QuestionMask_4" give 0 .. 3, any other name -1.
    static int GetQuestionMaskIndex(std::string_view objectName);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointeUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnTriggerEnter2D(engine::RectTrigger& other) override;
    void OnTriggerExit2D(engine::RectTrigger& other) override;

private:
    int hitQuestionMojiNumber = -1;
    engine::Event<int> buttonUpCallbackFunc;
};

} // namespace game
