#include "Sprites/SpriteLibrary.h"

#include "Resources/Resources.h"
#include "Sprites/PlaceholderAssets.h"

#include <cstdio>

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
    if (HasFile(path))
        if (SpritePtr file = Resources::Load<Sprite>(path))
            return file; // Resources keeps it
    SpritePtr sprite;
    {
        if (!PlaceholderAssets::KnowsSprite(path))
            std::fprintf(stderr, "[SpriteLibrary] no sprite at Resources/%s; drawing a placeholder\n", path.c_str());
        float border[4] = {0, 0, 0, 0};
        SDL_Surface* surface = PlaceholderAssets::DrawSprite(path, border);
        sprite = std::make_shared<Sprite>(path, surface, SpriteBorder {border[0], border[1], border[2], border[3]});
    }
    sprites[path] = sprite;
    return sprite;
}

int SpriteLibrary::UnloadUnused()
{
    int dropped = 0;
    Resources::UnloadUnusedAssets();
    for (auto it = sprites.begin(); it != sprites.end();) {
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
