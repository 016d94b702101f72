#pragma once
// The base of the layout groups: measures its children (after they measured theirs) and then places
// them, one axis at a time, horizontal first. Inactive children and those whose layout element says
// ignoreLayout are left alone.
#include "Core/Behaviour.h"
#include "Font/TextLayout.h"
#include "UI/ILayoutElement.h"
#include "UI/RectOffset.h"

#include <vector>

namespace engine {

class RectTransform;

class LayoutGroup : public Behaviour, public ILayoutElement {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset value) { padding_ = value; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value) { childAlignment_ = value; }

    // Measuring (children measured first) and placing (parents placed first), per axis.
    virtual void CalculateLayoutInput(int axis) = 0;
    virtual void SetLayout(int axis) = 0;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

protected:
    std::vector<RectTransform*> RectChildren() const;
    void SetLayoutInput(int axis, float min, float preferred, float flexible);
    float AlignmentOnAxis(int axis) const;
    // Where content of this size (without padding) starts along the axis.
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float Padding(int axis) const { return axis == 0 ? padding_.horizontal() : padding_.vertical(); }
    float LeadingPadding(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
    // Places the child from the left (axis 0) or top (axis 1) edge; a negative size keeps its own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

} // namespace engine
