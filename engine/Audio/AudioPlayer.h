#pragma once
// Sound output on SDL2_mixer. Silent, and never failing, when headless or when no device exists: the
// game still "plays" its clips and counts them.
#include "Audio/AudioClip.h"

#include <string>

namespace engine {

class AudioPlayer final {
public:
    static AudioPlayer& Shared();

    // Opens the default device; false (with one log line) when there is none.
    bool Open();
    void Close();
    bool isOpen() const { return open_; }

    // Plays the clip once on a free channel at volume 0..1, over anything still playing.
    void Play(const AudioClipPtr& clip, float volume);
    void StopAll();
    int playCount() const { return playCount_; }
    const std::string& lastPlayed() const { return lastPlayed_; }

    // Pauses every channel (app in the background) and resumes them.
    void SetPaused(bool paused);

private:
    AudioPlayer() = default;

    bool open_ = false;
    int playCount_ = 0;
    std::string lastPlayed_;
};

} // namespace engine
