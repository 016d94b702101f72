#pragma once
// Scales its canvas so that a layout made for the reference resolution fits the screen: matching the
// width (0), the height (1) or a blend of the two in between.
#include "Core/Behaviour.h"
#include "Math/Vector2.h"

namespace engine {

class CanvasScaler final : public Behaviour {
public:
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 value) { referenceResolution_ = value; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float value) { match_ = value; }

    // The scale factor for a screen of the given size.
    float ScaleFor(float screenWidth, float screenHeight) const;
    // Sets the canvas's scale factor for the current screen (run before each layout).
    void Apply();

private:
    Vector2 referenceResolution_ {640, 1136};
    float match_ = 0;
};

} // namespace engine
