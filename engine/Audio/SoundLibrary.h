#pragma once
// Sounds by resource path without extension ("Sounds/SE/se_maru"): the file that Resources finds (.wav,
// .ogg, .mp3) when there is one and a device is open, otherwise a synthesised tone for the key.
#include "Audio/AudioClip.h"

#include <map>
#include <string>

namespace engine {

class SoundLibrary final {
public:
    static SoundLibrary& Shared();

    // Never null.
    AudioClipPtr Load(const std::string& path);
    int UnloadUnused();
    void Clear() { clips.clear(); }

private:
    SoundLibrary() = default;

    std::map<std::string, AudioClipPtr> clips;
};

} // namespace engine
