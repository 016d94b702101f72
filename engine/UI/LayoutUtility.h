#pragma once
// Reads the layout sizes of an object from its layout elements (the highest priority that has an
// opinion wins; equal priorities take the largest value).
namespace engine {

class RectTransform;

class LayoutUtility final {
public:
    enum class Size { Min, Preferred, Flexible };
    static float Get(const RectTransform& rect, int axis, Size size);
    static float GetMinSize(const RectTransform& rect, int axis) { return Get(rect, axis, Size::Min); }
    // At least the min size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis) { return Get(rect, axis, Size::Flexible); }
};

} // namespace engine
