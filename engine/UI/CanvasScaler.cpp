/*
 * Computes the canvas scale from the screen and the reference resolution, and hands it to root
 * canvases only.
 */
#include "UI/CanvasScaler.h"

#include "Core/GameObject.h"
#include "UI/Canvas.h"
#include "UI/Screen.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const
{
    // A size of zero or less has no usable logarithm, so the scale falls back to 1.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1;
    // Blending logarithms treats doubling and halving evenly. Ratios of 2 and 0.5 at match 0.5
    // give logs 1 and -1, blend 0 and scale 1.
    const float logWidth = std::log2(screenWidth / referenceResolution_.x);
    const float logHeight = std::log2(screenHeight / referenceResolution_.y);
    return std::exp2(logWidth + (logHeight - logWidth) * Mathf::Clamp01(match_));
}

void CanvasScaler::Apply()
{
    if (Canvas* canvas = GetComponent<Canvas>(); canvas != nullptr && canvas->isRootCanvas())
        canvas->SetScaleFactor(ScaleFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

} // namespace engine
