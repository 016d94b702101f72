/*
 * Keeps a number within two bounds and mirrors it in the anchors of a fill and a handle. Pointer
 * presses and drags become a fraction along the track, the fraction becomes a value, and Set
 * clamps it, stores it, moves the visuals and then tells the listeners. Changing a bound or the
 * rounding rule sends the current value through Set again.
 */
#include "UI/Slider.h"

#include "Core/GameObject.h"
#include "Input/PointerEventData.h"
#include "UI/RectTransformUtility.h"

#include <cmath>

namespace engine {

void Slider::SetMinValue(float value)
{
    min_ = value;
    Set(value_, true);
    // Set returns early if the value is unchanged, but its fraction may still have moved: 5 in
    // 0..10 lies at 0.5, and in 0..20 at 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    max_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value)
{
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction value)
{
    direction_ = value;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    handleRect_ = rect;
    UpdateVisuals();
}

float Slider::Clamp(float value) const
{
    // std::clamp needs low <= high, so the bounds are sorted first; a minimum above the maximum
    // then still works.
    const float low = std::min(min_, max_), high = std::max(min_, max_);
    value = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

float Slider::normalizedValue() const
{
    // Equal bounds would divide by zero below.
    if (Mathf::Approximately(min_, max_))
        return 0;
    return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(value))); }

void Slider::Set(float value, bool sendCallback)
{
    const float clamped = Clamp(value);
    if (value_ == clamped)
        return;
    // Stored before the callback, so a listener that reads value() sees the new one.
    value_ = clamped;
    UpdateVisuals();
    if (sendCallback)
        onValueChanged.Invoke(value_);
}

int Slider::Axis() const
{
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Slider::UpdateVisuals()
{
    const float t = normalizedValue();
    const int axis = Axis();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 anchorMin(0, 0), anchorMax(1, 1);
        // At t = 0.3 a right-to-left fill spans 0.7 to 1, a left-to-right one 0 to 0.3.
        if (Reversed())
            (axis == 0 ? anchorMin.x : anchorMin.y) = 1 - t;
        else
            (axis == 0 ? anchorMax.x : anchorMax.y) = t;
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 anchorMin(0, 0), anchorMax(1, 1);
        const float at = Reversed() ? 1 - t : t;
        (axis == 0 ? anchorMin.x : anchorMin.y) = at;
        (axis == 0 ? anchorMax.x : anchorMax.y) = at;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData)
{
    // The fill's anchors are fractions of its parent, so the pointer is measured against that
    // parent; the fill itself changes size with the value.
    RectTransform* area = fillRect_ != nullptr && fillRect_->parent() != nullptr ? fillRect_->parent() : &transform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local))
        return;
    const Rect r = area->rect();
    const int axis = Axis();
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0)
        return;
    float t = axis == 0 ? (local.x - r.xMin()) / size : (local.y - r.yMin()) / size;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (interactableInHierarchy() && eventData.button == PointerEventData::InputButton::Left)
        UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (isActiveAndEnabled() && interactableInHierarchy() && eventData.button == PointerEventData::InputButton::Left)
        UpdateFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Assigned directly, not through Set, so enabling corrects the value without invoking the
    // callback.
    value_ = Clamp(value_);
    UpdateVisuals();
}

} // namespace engine
