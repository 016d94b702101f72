#pragma once
// Our own stand-ins for the game's sounds that have no file under Resources/ yet: short clean tones for
// the effects (se_botan, se_maru, se_seikai, ...) and the jingles. Dropping a real file into Resources/
// replaces any of them.
#include "Audio/AudioClip.h"

#include <string>

namespace game {

class PlaceholderSounds final {
public:
    PlaceholderSounds() = delete;

    // Makes the sound library synthesise these for paths that have no file.
    static void Install();
    // The tone for a resource path such as "Sounds/SE/se_maru", or null for a key of no game sound.
    static engine::AudioClipPtr Synthesise(const std::string& path);
};

} // namespace game
