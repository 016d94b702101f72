#pragma once
// Lays children out in a row (horizontal) or a column (vertical) with spacing; may size them from
// their layout sizes (child control) and share out the spare room (force expand).
#include "UI/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float value) { spacing_ = value; }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandWidth(bool value) { forceExpand_[0] = value; }
    void SetChildForceExpandHeight(bool value) { forceExpand_[1] = value; }
    bool childControlWidth() const { return controlSize_[0]; }
    bool childControlHeight() const { return controlSize_[1]; }
    void SetChildControlWidth(bool value) { controlSize_[0] = value; }
    void SetChildControlHeight(bool value) { controlSize_[1] = value; }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : isVertical_(isVertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;

    bool isVertical_;
    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {false, false};
};

} // namespace engine
