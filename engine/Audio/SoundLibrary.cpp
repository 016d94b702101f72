#include "Audio/SoundLibrary.h"

#include "Audio/AudioPlayer.h"
#include "Sprites/PlaceholderAssets.h"

#include <cstdio>
#include <filesystem>

namespace engine {

SoundLibrary& SoundLibrary::Shared()
{
    static SoundLibrary library;
    return library;
}

SoundLibrary::SoundLibrary()
#ifdef QUORRIN_RESOURCE_DIR
    : root(QUORRIN_RESOURCE_DIR)
#endif
{
}

void SoundLibrary::SetResourceRoot(std::string folder)
{
    root = std::move(folder);
    clips.clear();
}

AudioClipPtr SoundLibrary::Load(const std::string& path)
{
    if (auto found = clips.find(path); found != clips.end())
        return found->second;
    AudioClipPtr clip;
    if (!root.empty() && path.find("..") == std::string::npos && AudioPlayer::Shared().IsOpen()) {
        for (const char* extension : {".wav", ".ogg", ".mp3"}) {
            const std::filesystem::path file = std::filesystem::path(root) / (path + extension);
            std::error_code error;
            if (!std::filesystem::is_regular_file(file, error))
                continue;
            if (Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str()))
                clip = std::make_shared<AudioClip>(path, chunk);
            else
                std::fprintf(stderr, "[SoundLibrary] cannot read %s (%s); using a tone\n", file.string().c_str(), Mix_GetError());
            break;
        }
    }
    if (clip == nullptr)
        clip = std::make_shared<AudioClip>(path, PlaceholderAssets::SynthesiseTone(path), PlaceholderAssets::SampleRate);
    clips[path] = clip;
    return clip;
}

int SoundLibrary::UnloadUnused()
{
    int dropped = 0;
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
