/*
 * Finds a clip for a path by trying its own cache, then a sound file, then the fallback, then a
 * plain tone. Only made sounds enter the cache, as files are kept by Resources.
 */
#include "Audio/SoundLibrary.h"

#include "Audio/ToneSynth.h"
#include "Resources/Resources.h"

namespace engine {

SoundLibrary& SoundLibrary::Shared()
{
    static SoundLibrary library;
    return library;
}

AudioClipPtr SoundLibrary::Load(const std::string& path)
{
    if (auto found = clips.find(path); found != clips.end())
        return found->second;
    // A file that exists can still load as null, for instance with no device open, and then falls
    // through to a made sound.
    if (!Resources::Resolve(path, AudioClip::Extensions()).empty())
        if (AudioClipPtr file = Resources::Load<AudioClip>(path))
            return file; // Resources keeps it
    AudioClipPtr clip = fallback ? fallback(path) : nullptr;
    if (clip == nullptr)
        clip = ToneSynth::MissingTone(path);
    clips[path] = clip;
    return clip;
}

void SoundLibrary::SetFallback(Fallback value)
{
    fallback = std::move(value);
    clips.clear();
}

int SoundLibrary::UnloadUnused()
{
    int dropped = 0;
    Resources::UnloadUnusedAssets();
    for (auto it = clips.begin(); it != clips.end();) {
        // A count of 1 means that only this map still holds the clip.
        if (it->second.use_count() == 1) {
            it = clips.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

} // namespace engine
