#pragma once
// Sprites by resource path without extension ("Textures/Backgrounds/bg_color_01"): the file that
// Resources finds (.png, .jpg) when there is one, else what the fallback draws for the path, else the
// engine's neutral "missing" picture. Kept until unused.
#include "Sprites/Sprite.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class SpriteLibrary final {
public:
    // A drawn stand-in for a path with no file, or null to leave it to the missing picture.
    using Fallback = std::function<SpritePtr(const std::string& path)>;

    static SpriteLibrary& Shared();

    // Never null: a path that neither a file nor the fallback serves is logged and drawn as missing.
    SpritePtr Load(const std::string& path);
    // Whether a real file backs the path.
    static bool HasFile(const std::string& path);
    // Forgets every sprite (after the resource folder changed).
    void Clear() { sprites.clear(); }
    // Replaces the fallback (null: none); forgets the sprites drawn so far.
    void SetFallback(Fallback value);
    // Drops sprites that nothing but the library (or Resources) holds; returns how many drawn ones went.
    int UnloadUnused();
    int cachedCount() const { return static_cast<int>(sprites.size()); }

    // The neutral picture for a path nothing serves: a grey sliced panel with a cross.
    static SpritePtr MissingPicture(const std::string& path);

private:
    SpriteLibrary() = default;

    std::map<std::string, SpritePtr> sprites;
    Fallback fallback;
};

} // namespace engine
