/*
 * Serves sprites by path, trying in order its map of drawn sprites, a picture file, the fallback
 * and a neutral panel. Only drawn sprites enter the map. As the map is asked first, a file added
 * later for a path already drawn goes unseen until that entry is dropped.
 */
#include "Sprites/SpriteLibrary.h"

#include "Log/Debug.h"
#include "Render/PixelCanvas.h"
#include "Resources/Resources.h"

#include <string>

namespace engine {

SpriteLibrary& SpriteLibrary::Shared()
{
    static SpriteLibrary library;
    return library;
}

bool SpriteLibrary::HasFile(const std::string& path) { return !Resources::Resolve(path, Sprite::Extensions()).empty(); }

SpritePtr SpriteLibrary::Load(const std::string& path)
{
    if (auto found = sprites.find(path); found != sprites.end())
        return found->second;
    // A file that exists but cannot be loaded falls through to the drawn picture.
    if (HasFile(path))
        if (SpritePtr file = Resources::Load<Sprite>(path))
            return file; // Resources keeps it
    SpritePtr sprite = fallback ? fallback(path) : nullptr;
    if (sprite == nullptr) {
        Debug::LogWarning("[SpriteLibrary] no sprite at Resources/" + path + "; drawing a placeholder");
        sprite = MissingPicture(path);
    }
    // Storing the result also keeps the warning to one per path while the entry stays.
    sprites[path] = sprite;
    return sprite;
}

void SpriteLibrary::SetFallback(Fallback value)
{
    fallback = std::move(value);
    sprites.clear();
}

SpritePtr SpriteLibrary::MissingPicture(const std::string& path)
{
    constexpr SDL_Color Face {224, 224, 224, 255};
    constexpr SDL_Color Line {128, 128, 128, 255};
    PixelCanvas canvas(96, 96);
    canvas.FillRoundedRect(1, 1, 94, 94, 12, Face);
    canvas.StrokeRoundedRect(3, 3, 90, 90, 10, 3, Line);
    canvas.StrokePolyline({{30, 30}, {66, 66}}, 3, false, Line);
    canvas.StrokePolyline({{66, 30}, {30, 66}}, 3, false, Line);
    // The 24-pixel borders leave 24 to 72 as the middle, which holds the whole cross (30 to 66).
    return std::make_shared<Sprite>(path, canvas.Release(), SpriteBorder {24, 24, 24, 24});
}

int SpriteLibrary::UnloadUnused()
{
    int dropped = 0;
    Resources::UnloadUnusedAssets();
    for (auto it = sprites.begin(); it != sprites.end();) {
        // A count of 1 means the map holds the last reference.
        if (it->second.use_count() == 1) {
            it = sprites.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

} // namespace engine
