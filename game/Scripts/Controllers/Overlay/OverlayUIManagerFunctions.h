#pragma once
// The part holder on the root of the overlay template: the fade image, the two indicators and the
// popup container. (The overlay draws in screen space, so it needs no camera of its own.)
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"

class ActivityIndicator;

namespace game {

class ImageFadeController;
class OverlayLoadingIndicatorController;
class OverlayPopupContainer;

class OverlayUIManagerFunctions : public CustomBehaviour {
public:
    engine::Ref<ImageFadeController> overlayImageFadeController;
    engine::Ref<ActivityIndicator> activityIndicator;
    engine::Ref<OverlayLoadingIndicatorController> loadingIndicatorController;
    engine::Ref<OverlayPopupContainer> popupContainer;

    ImageFadeController& Fade() const { return *overlayImageFadeController; }
    ActivityIndicator& NativeIndicator() const { return *activityIndicator; }
    OverlayLoadingIndicatorController& Indicator() const { return *loadingIndicatorController; }
    OverlayPopupContainer& Popup() const { return *popupContainer; }
};

} // namespace game
