#include "Managers/Resources/ResourcesManager.h"

#include "Sprites/SpriteLibrary.h"
#include "Views/Placeholders/PlaceholderSounds.h"
#include "Views/Placeholders/PlaceholderSprites.h"

namespace game {

std::shared_ptr<engine::Sprite> ResourcesManager::LoadSprite(const std::string& path)
{
    if (engine::SpriteLibrary::HasFile(path))
        if (auto file = engine::Resources::Load<engine::Sprite>(path))
            return file;
    return PlaceholderSprites::Draw(path);
}

// A sound file loads only while an audio device is open; without one the stand-in tone serves.
std::shared_ptr<engine::AudioClip> ResourcesManager::LoadClip(const std::string& path)
{
    if (!engine::Resources::Resolve(path, engine::AudioClip::Extensions()).empty())
        if (auto file = engine::Resources::Load<engine::AudioClip>(path))
            return file;
    return PlaceholderSounds::Synthesise(path);
}

} // namespace game
