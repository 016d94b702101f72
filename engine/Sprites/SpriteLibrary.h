#pragma once
// Sprites by resource path without extension ("Textures/Backgrounds/bg_color_01"): the file that
// Resources finds (.png, .jpg) when there is one, otherwise our placeholder drawing. Kept until unused.
#include "Sprites/Sprite.h"

#include <map>
#include <string>

namespace engine {

class SpriteLibrary final {
public:
    static SpriteLibrary& Shared();

    // Never null: a missing file is logged once and drawn as a placeholder.
    SpritePtr Load(const std::string& path);
    // Whether a real file backs the path.
    static bool HasFile(const std::string& path);
    // Forgets every sprite (after the resource folder changed).
    void Clear() { sprites.clear(); }
    // Drops sprites that nothing but the library (or Resources) holds; returns how many drawn ones went.
    int UnloadUnused();
    int CachedCount() const { return static_cast<int>(sprites.size()); }

private:
    SpriteLibrary() = default;

    std::map<std::string, SpritePtr> sprites;
};

} // namespace engine
