#pragma once
// A sound player on an object: a volume, a clip, and one-shot playback on top of what is playing.
#include "Audio/AudioClip.h"
#include "Core/Behaviour.h"

namespace engine {

class AudioSource final : public Behaviour {
public:
    float volume() const { return volume_; }
    void SetVolume(float value) { volume_ = value < 0 ? 0 : (value > 1 ? 1 : value); }
    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr value) { clip_ = std::move(value); }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool value) { ignoreListenerPause_ = value; }

    void Play();
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    void Stop();

protected:
    void Awake() override;

private:
    float volume_ = 1;
    AudioClipPtr clip_;
    bool playOnAwake_ = false;
    bool ignoreListenerPause_ = false;
};

} // namespace engine
