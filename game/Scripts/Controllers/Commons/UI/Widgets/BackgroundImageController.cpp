/*
 * Picks a background key from the preference or the scene, then loads and shows its picture.
 * ReLoad refreshes bgType, which later unforced loads consult.
 */
#include "Controllers/Commons/UI/Widgets/BackgroundImageController.h"

#include "Data/PreferenceData.h"
#include "UI/Image.h"

namespace game {

void BackgroundImageController::ReLoad()
{
    bgType = PreferenceData::BackgroundType();
    LoadBackground(bgType != BGKeyType::default_ ? bgType : key, true);
}

void BackgroundImageController::LoadBackground(BGKeyType targetKey, bool isCompel)
{
    // Tests bgType as last read by ReLoad, not the current preference.
    if (!isCompel && bgType != BGKeyType::default_)
        return;
    engine::SpritePtr picture = BackgroundResourcesManager::Instance().LoadDefault(targetKey);
    // A missing picture leaves the present background unchanged.
    if (picture == nullptr || !backgroundImage)
        return;
    // The name must be read before the move below empties picture.
    const bool tiled = picture->name().find("tiling_BG") != std::string::npos;
    backgroundImage->SetSprite(std::move(picture));
    backgroundImage->SetType(tiled ? engine::Image::Type::Tiled : engine::Image::Type::Simple);
}

} // namespace game
