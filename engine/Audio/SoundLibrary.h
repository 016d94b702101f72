#pragma once
// Sounds by resource path without extension ("Sounds/SE/se_maru"): the file under the resource folder
// when there is one (.wav, .ogg, .mp3), otherwise a synthesised tone for the key.
#include "Audio/AudioClip.h"

#include <map>
#include <string>

namespace engine {

class SoundLibrary final {
public:
    static SoundLibrary& Shared();

    void SetResourceRoot(std::string folder);
    // Never null.
    AudioClipPtr Load(const std::string& path);
    int UnloadUnused();

private:
    SoundLibrary();

    std::string root;
    std::map<std::string, AudioClipPtr> clips;
};

} // namespace engine
