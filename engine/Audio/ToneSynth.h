#pragma once
// Short synthesised tones for sounds that have no file: soft sine notes that glide in pitch and bursts
// of smoothed noise, mixed into one buffer and taken as mono 16-bit samples at SampleRate.
#include "Audio/AudioClip.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class ToneSynth final {
public:
    static constexpr int SampleRate = 22050;

    struct Note {
        float startHz;
        float endHz;
        float seconds;
        float gain;
    };

    // A note from atSeconds: quick attack, exponential fade, plus harmonics times its octave.
    ToneSynth& AddNote(float atSeconds, const Note& note, float harmonics = 0.25f);
    ToneSynth& AddNoise(float atSeconds, float seconds, float gain);
    // Equal notes of length seconds, one every step seconds from atSeconds (step 0: a chord).
    ToneSynth& AddArpeggio(float atSeconds, std::initializer_list<float> hertz, float step, float length, float gain);

    std::vector<std::int16_t> Samples() const;
    AudioClipPtr ToClip(std::string name) const;

    // The engine's neutral tone for a sound that nothing else provides: one short beep.
    static AudioClipPtr MissingTone(std::string name);

private:
    void Grow(std::size_t end);

    std::vector<float> mix;
};

} // namespace engine
