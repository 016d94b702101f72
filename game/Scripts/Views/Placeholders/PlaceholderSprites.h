#pragma once
// Our own stand-ins for pictures that have no file under Resources/ yet, in the theme's calm style:
// the marks (maru, sankaku, batsu), crown, star, lock, stamp, sliced buttons and panels, and paper
// backgrounds. Dropping a real file into Resources/ replaces any of them.
#include "Sprites/Sprite.h"

#include <string>

namespace game {

class PlaceholderSprites final {
public:
    PlaceholderSprites() = delete;

    // Makes the sprite library draw these for paths that have no file.
    static void Install();
    // The drawing for a resource path such as "Textures/Marks/maru", or null when no recipe fits.
    static engine::SpritePtr Draw(const std::string& path);
};

} // namespace game
