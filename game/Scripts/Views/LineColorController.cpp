/*
 * Keeps the icon in step with the colour index held in the preferences. Cycling stores the new
 * index before it updates the icon and reads the colour back.
 */
#include "Views/LineColorController.h"

#include "Data/PreferenceData.h"

namespace game {

namespace {
constexpr int ColorCount = 3;
}

void LineColorController::Initialize()
{
    value = PreferenceData::LineColorValue();
    SetLineColorValue(value);
}

void LineColorController::SetLineColorValue(int index)
{
    engine::Image* image = target.get();
    if (image == nullptr || sprites.empty())
        return;
    // The pen colour of an unknown index is white, index 0's.
    const bool known = index >= 0 && static_cast<std::size_t>(index) < sprites.size();
    image->SetSprite(sprites[known ? static_cast<std::size_t>(index) : 0]);
}

engine::Color LineColorController::AutoChangeColor()
{
    const int stored = PreferenceData::LineColorValue();
    // Steps 0, 1, 2 and back to 0; a stored index outside that range also restarts at 0.
    value = stored >= 0 && stored < ColorCount - 1 ? stored + 1 : 0;
    PreferenceData::SetLineColorValue(value);
    SetLineColorValue(value);
    return PreferenceData::LineColor();
}

engine::Color LineColorController::GetColor() const { return PreferenceData::LineColor(); }

// Colour changes are only set while cycling; this is where the controller saves them.
void LineColorController::OnDestroy() { PreferenceData::Save(); }

} // namespace game
