#include "Audio/SoundLibrary.h"

#include "Resources/Resources.h"
#include "Sprites/PlaceholderAssets.h"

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
    if (!Resources::Resolve(path, AudioClip::Extensions()).empty())
        if (AudioClipPtr file = Resources::Load<AudioClip>(path))
            return file; // Resources keeps it
    auto clip =
        std::make_shared<AudioClip>(path, PlaceholderAssets::SynthesiseTone(path), PlaceholderAssets::SampleRate);
    clips[path] = clip;
    return clip;
}

int SoundLibrary::UnloadUnused()
{
    int dropped = 0;
    Resources::UnloadUnusedAssets();
    for (auto it = clips.begin(); it != clips.end();) {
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
