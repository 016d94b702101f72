#include "Sprites/SpriteLibrary.h"

#include "Sprites/PlaceholderAssets.h"

#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>

namespace engine {

SpriteLibrary& SpriteLibrary::Shared()
{
    static SpriteLibrary library;
    return library;
}

SpriteLibrary::SpriteLibrary()
#ifdef QUORRIN_RESOURCE_DIR
    : root(QUORRIN_RESOURCE_DIR)
#endif
{
}

void SpriteLibrary::SetResourceRoot(std::string folder)
{
    root = std::move(folder);
    sprites.clear();
}

std::string SpriteLibrary::FileFor(const std::string& path) const
{
    if (root.empty() || path.empty() || path.find("..") != std::string::npos)
        return {};
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        const std::filesystem::path file = std::filesystem::path(root) / (path + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            return file.string();
    }
    return {};
}

bool SpriteLibrary::HasFile(const std::string& path) const
{
    return !FileFor(path).empty();
}

SpritePtr SpriteLibrary::Load(const std::string& path)
{
    if (auto found = sprites.find(path); found != sprites.end())
        return found->second;
    SDL_Surface* surface = nullptr;
    if (const std::string file = FileFor(path); !file.empty()) {
        surface = IMG_Load(file.c_str());
        if (surface == nullptr)
            std::fprintf(stderr, "[SpriteLibrary] cannot read %s (%s); drawing a placeholder\n", file.c_str(), IMG_GetError());
    } else if (!PlaceholderAssets::KnowsSprite(path)) {
        std::fprintf(stderr, "[SpriteLibrary] no sprite at Resources/%s; drawing a placeholder\n", path.c_str());
    }
    float border[4] = {0, 0, 0, 0};
    if (surface == nullptr)
        surface = PlaceholderAssets::DrawSprite(path, border);
    auto sprite = std::make_shared<Sprite>(path, surface, SpriteBorder{border[0], border[1], border[2], border[3]});
    sprites[path] = sprite;
    return sprite;
}

int SpriteLibrary::UnloadUnused()
{
    int dropped = 0;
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
