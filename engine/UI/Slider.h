/*
 * Holds the slider's state and its interface: the public setters feed private helpers that clamp,
 * store and display the value. The two rectangles are optional, and the slider keeps its value
 * without them.
 */
#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle and a handle, set by pressing or
// dragging along it.
#include "Core/Event.h"
#include "UI/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    // Still clamps and moves the visuals; only onValueChanged is skipped.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction value);
    // Runs from 0 at minValue to 1 at maxValue, whatever the direction; the direction affects only
    // display and pointer input.
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    // Does nothing when the clamped value equals the stored one, so setting the same value twice
    // raises one event at most.
    void Set(float value, bool sendCallback);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& eventData);
    // 0 for x, 1 for y.
    int Axis() const;
    bool Reversed() const;

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

} // namespace engine
