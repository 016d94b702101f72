/*
 * Passes an object's clip and volume to the shared AudioPlayer; a source has no channel of its
 * own, so Stop halts every channel.
 */
#include "Audio/AudioSource.h"

#include "Audio/AudioPlayer.h"

namespace engine {

void AudioSource::Awake()
{
    if (playOnAwake_)
        Play();
}

void AudioSource::Play()
{
    if (clip_ != nullptr)
        AudioPlayer::Shared().Play(clip_, volume_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale)
{
    if (clip != nullptr)
        AudioPlayer::Shared().Play(clip, volume_ * volumeScale);
}

void AudioSource::Stop() { AudioPlayer::Shared().StopAll(); }

} // namespace engine
