#pragma once
// Sounds by resource path without extension ("Sounds/SE/se_maru"): the file that Resources finds (.wav,
// .ogg, .mp3) when there is one and a device is open, else what the fallback makes for the path, else
// the engine's neutral tone.
#include "Audio/AudioClip.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class SoundLibrary final {
public:
    // A stand-in for a path with no file, or null to leave it to the neutral tone.
    using Fallback = std::function<AudioClipPtr(const std::string& path)>;

    static SoundLibrary& Shared();

    // Never null.
    AudioClipPtr Load(const std::string& path);
    int UnloadUnused();
    void Clear() { clips.clear(); }
    // Replaces the fallback (null: none); forgets the sounds made so far.
    void SetFallback(Fallback value);

private:
    SoundLibrary() = default;

    std::map<std::string, AudioClipPtr> clips;
    Fallback fallback;
};

} // namespace engine
