#pragma once
// Sprites by resource path without extension ("Textures/Backgrounds/bg_color_01"): the file under the
// resource folder when there is one (.png, .jpg), otherwise our placeholder drawing. Kept until unused.
#include "Sprites/Sprite.h"

#include <map>
#include <string>

namespace engine {

class SpriteLibrary final {
public:
    static SpriteLibrary& Shared();

    void SetResourceRoot(std::string folder);
    const std::string& ResourceRoot() const { return root; }

    // Never null: a missing file is logged once and drawn as a placeholder.
    SpritePtr Load(const std::string& path);
    // Whether a real file backs the path.
    bool HasFile(const std::string& path) const;
    // Drops sprites that nothing but the library holds; returns how many.
    int UnloadUnused();
    int CachedCount() const { return static_cast<int>(sprites.size()); }

private:
    SpriteLibrary();
    std::string FileFor(const std::string& path) const;

    std::string root;
    std::map<std::string, SpritePtr> sprites;
};

} // namespace engine
