/*
 * Owns the one mixer device and plays clips on its 16 channels. Open must succeed before anything
 * is heard; until then Play only records the clip, and StopAll and SetPaused do nothing.
 */
#include "Audio/AudioPlayer.h"

#include "Log/Debug.h"
#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

namespace engine {

AudioPlayer& AudioPlayer::Shared()
{
    static AudioPlayer player;
    return player;
}

bool AudioPlayer::Open()
{
    if (open_)
        return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("[AudioPlayer] no audio device (") + SDL_GetError() + "); sound is off");
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("[AudioPlayer] cannot open audio (") + Mix_GetError() + "); sound is off");
        // Gives back the audio subsystem, since open_ stays false and Close would skip it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    open_ = true;
    return true;
}

void AudioPlayer::Close()
{
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void AudioPlayer::Play(const AudioClipPtr& clip, float volume)
{
    if (clip == nullptr)
        return;
    // Counted before the device check, so silent runs record plays too.
    ++playCount_;
    lastPlayed_ = clip->name();
    if (!open_)
        return;
    Mix_Chunk* chunk = clip->Chunk();
    if (chunk == nullptr)
        return;
    // Channel -1 means the first free one; when all are busy the result is negative and the sound
    // is dropped. A channel keeps its volume between sounds, so it is set for every play.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void AudioPlayer::StopAll()
{
    if (open_)
        Mix_HaltChannel(-1);
}

void AudioPlayer::SetPaused(bool paused)
{
    if (!open_)
        return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

} // namespace engine
