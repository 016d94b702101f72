/*
 * Moves a content rectangle under a viewport by drag, wheel, glide and spring. Each path measures
 * view and content in the viewport's local space, works out a new anchored position and passes it
 * to SetContentAnchoredPosition, which holds back locked axes and raises onValueChanged.
 * OnBeginDrag stores the start points that OnDrag works from; LateUpdate turns drag motion into
 * velocity, and once the drag ends it spends that velocity on gliding or springing back.
 */
#include "UI/ScrollRect.h"

#include "Core/GameObject.h"
#include "Input/PointerEventData.h"
#include "Time/Time.h"
#include "UI/RectTransformUtility.h"

#include <cmath>

namespace engine {

namespace {

// Turns a pull past the edge into a shorter visible overshoot with the same sign, which nears
// viewSize but stays below it. A pull of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about
// 35.5.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

constexpr float SettledDistance = 0.01f;

// Steps a critically damped spring towards target, with decay standing in for exp(-x). The caller
// keeps velocity between frames and must pass a deltaTime above zero, as the overshoot branch
// divides by it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // A step that would pass the target ends on it, and the velocity becomes zero.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

RectTransform& ScrollRect::viewRect() const
{
    RectTransform* view = viewport_.get();
    return view != nullptr ? *view : transform();
}

void ScrollRect::UpdateBounds()
{
    const Rect view = viewRect().rect();
    viewBounds_ = Bounds {view.min(), view.max()};
    RectTransform* rect = content_.get();
    if (rect == nullptr) {
        contentBounds_ = viewBounds_;
        return;
    }
    const auto corners = rect->GetWorldCorners();
    Vector2 min(1e30f, 1e30f), max(-1e30f, -1e30f);
    for (const Vector3& corner : corners) {
        const Vector3 local = viewRect().InverseTransformPoint(corner);
        min = Vector2(std::min(min.x, local.x), std::min(min.y, local.y));
        max = Vector2(std::max(max.x, local.x), std::max(max.y, local.y));
    }
    // Content smaller than the view is treated as view-sized, anchored at its pivot.
    const Vector2 pivot = rect->pivot();
    // With a view 100 high, content 40 high and pivot y 1, the excess of 60 all goes below, so the
    // top edge stays put.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(viewBounds_.size(), axis) - (At(max, axis) - At(min, axis));
        if (excess > 0) {
            At(min, axis) -= excess * At(pivot, axis);
            At(max, axis) += excess * (1 - At(pivot, axis));
        }
    }
    contentBounds_ = Bounds {min, max};
}

// Gives the move that would close a gap between content and view edge once the content has shifted
// by delta. For a view of 0 to 100 and content of -150 to 50, the offset is 50. Locked axes and
// unrestricted movement give zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted)
        return offset;
    const bool enabled[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis])
            continue;
        const float min = At(contentBounds_.min, axis) + At(delta, axis);
        const float max = At(contentBounds_.max, axis) + At(delta, axis);
        if (min > At(viewBounds_.min, axis) + 0.001f)
            At(offset, axis) = At(viewBounds_.min, axis) - min;
        else if (max < At(viewBounds_.max, axis) - 0.001f)
            At(offset, axis) = At(viewBounds_.max, axis) - max;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* rect = content_.get();
    if (rect == nullptr)
        return;
    const Vector2 current = rect->anchoredPosition();
    if (!horizontal_)
        position.x = current.x;
    if (!vertical_)
        position.y = current.y;
    // An unchanged position raises no event, so a listener that sets the same position again does
    // not loop.
    if (position == current)
        return;
    rect->SetAnchoredPosition(position);
    UpdateBounds();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    velocity_ = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || content_ == nullptr)
        return;
    UpdateBounds();
    pointerStartLocal_ = Vector2();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, pointerStartLocal_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        content_ == nullptr)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, local))
        return;
    UpdateBounds();
    // Working from the drag's start rather than the last frame keeps clamping and rubber banding
    // from adding up over the drag.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The bounds describe the content where it is now, so the offset is asked for the step from
    // there, not from the drag's start.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // The position is at the edge by now; subtracting the damped offset lets it out again by the
    // rubber amount.
    if (movementType_ == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0)
                At(position, axis) -= RubberDelta(At(offset, axis), At(viewBounds_.size(), axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!isActiveAndEnabled() || content_ == nullptr)
        return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1;
    if (vertical_ && !horizontal_ && std::abs(delta.x) > std::abs(delta.y))
        delta.y = delta.x;
    if (horizontal_ && !vertical_ && std::abs(delta.y) > std::abs(delta.x))
        delta.x = delta.y;
    Vector2 position = content_->anchoredPosition() + delta * (scrollSensitivity_ * 20);
    // Elastic movement may overshoot here; LateUpdate springs it back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate()
{
    RectTransform* rect = content_.get();
    if (rect == nullptr)
        return;
    UpdateBounds();
    const float deltaTime = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2());
    if (!dragging_ && deltaTime > 0 && (offset != Vector2() || velocity_ != Vector2())) {
        Vector2 position = rect->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                const float target = At(position, axis) + At(offset, axis);
                At(position, axis) = SmoothDamp(At(position, axis), target, speed, elasticity_, deltaTime);
                if (std::abs(speed) < 1)
                    speed = 0;
                // The spring would creep on by fractions of a pixel for seconds: it ends where they stop showing.
                if (speed == 0 && std::abs(At(position, axis) - target) < SettledDistance)
                    At(position, axis) = target;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135, a speed of 1000 falls to 135.
                At(velocity_, axis) *= std::pow(decelerationRate_, deltaTime);
                if (std::abs(At(velocity_, axis)) < 1)
                    At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * deltaTime;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - rect->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // The drag's speed is blended in over several frames, about a sixth of the way per frame at 60
    // frames a second, so one jerky frame does not set the glide.
    if (dragging_ && inertia_ && deltaTime > 0) {
        const Vector2 newVelocity = (rect->anchoredPosition() - prevPosition_) / deltaTime;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10);
    }
    // Stored outside a drag too, so that the first frame of the next drag measures only its own
    // motion.
    prevPosition_ = rect->anchoredPosition();
}

void ScrollRect::OnDisable()
{
    dragging_ = false;
    velocity_ = Vector2();
}

Vector2 ScrollRect::normalizedPosition()
{
    UpdateBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
        // Content that fits leaves no room to scroll and nothing sensible to divide by, so the
        // result is then 0 or 1.
        if (room <= 0.001f)
            At(result, axis) = At(viewBounds_.min, axis) > At(contentBounds_.min, axis) ? 1.0f : 0.0f;
        else
            At(result, axis) = (At(viewBounds_.min, axis) - At(contentBounds_.min, axis)) / room;
    }
    return result;
}

// Solves normalizedPosition for the content's place. With a view of 0 to 100 and content 300 long,
// room is 200, so 0.25 puts the content's lower edge at -50. Values outside 0 to 1 are not
// limited.
void ScrollRect::SetNormalized(int axis, float value)
{
    RectTransform* rect = content_.get();
    if (rect == nullptr)
        return;
    UpdateBounds();
    const float room = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    const float wantedMin = At(viewBounds_.min, axis) - value * room;
    const float move = wantedMin - At(contentBounds_.min, axis);
    Vector2 position = rect->anchoredPosition();
    At(position, axis) += move;
    const bool wasEnabled[2] = {horizontal_, vertical_};
    // SetContentAnchoredPosition ignores moves along locked axes, so both are opened for this call
    // and then restored.
    horizontal_ = vertical_ = true;
    SetContentAnchoredPosition(position);
    horizontal_ = wasEnabled[0];
    vertical_ = wasEnabled[1];
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

} // namespace engine
