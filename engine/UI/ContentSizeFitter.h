#pragma once
// Sizes its own rectangle to its content's minimum or preferred size (a text's lines, a layout
// group's children), per axis.
#include "Core/Behaviour.h"

namespace engine {

class ContentSizeFitter final : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode value) { fit_[0] = value; }
    void SetVerticalFit(FitMode value) { fit_[1] = value; }

    // The layout pass calls it before the object's own layout group places the children.
    void SetLayout(int axis);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace engine
