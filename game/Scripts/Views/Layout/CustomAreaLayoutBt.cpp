/*
 * Sets the canvas scaler's reference width by screen shape, then runs the shared area layout.
 */
#include "Views/Layout/CustomAreaLayoutBt.h"

#include "Log/Debug.h"
#include "UI/CanvasScaler.h"

#include <string>

namespace game {

void CustomAreaLayoutBt::Initialize()
{
    if (mainCanvasScaler) {
        engine::Vector2 resolution = mainCanvasScaler->referenceResolution();
        if (!referenceWidth)
            referenceWidth = resolution.x;
        resolution.x = *referenceWidth;
        if (IsTablet()) {
            resolution.x += TabletWidening;
            engine::Debug::Log("[CustomAreaLayoutBt] tablet");
        } else if (Rate() <= 1.77f) {
            // Widens in proportion to the shortfall: a rate of 1.5 adds 0.27 * 606.0607, about 164
            // units, and a rate of 1.77 adds nothing.
            resolution.x += (1.77f - Rate()) * WideningPerRate;
            engine::Debug::Log("[CustomAreaLayoutBt] shorter than 16:9");
        }
        mainCanvasScaler->SetReferenceResolution(resolution);
        engine::Debug::Log("[CustomAreaLayoutBt] reference resolution " + std::to_string(resolution.x) + " x " +
            std::to_string(resolution.y));
    }
    // Comes last because the banner and canvas heights are derived from the reference resolution
    // set above.
    CustomAreaLayoutBase::Initialize();
}

} // namespace game
