/*
 * Mixes notes and noise into one float buffer, which Samples turns into 16-bit values. Each Add
 * method grows the buffer to fit and adds to what is there, so overlapping sounds sum and calls
 * can be chained.
 */
#include "Audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

std::size_t SampleAt(float seconds) { return static_cast<std::size_t>(seconds * ToneSynth::SampleRate); }

} // namespace

void ToneSynth::Grow(std::size_t end)
{
    if (mix.size() < end)
        mix.resize(end, 0.0f);
}

ToneSynth& ToneSynth::AddNote(float atSeconds, const Note& note, float harmonics)
{
    const std::size_t at = SampleAt(atSeconds);
    const std::size_t count = SampleAt(note.seconds);
    Grow(at + count);
    float phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float hz = note.startHz + (note.endHz - note.startHz) * t;
        // Adding up the phase sample by sample keeps the wave continuous while the pitch glides.
        phase += 2 * Pi * hz / SampleRate;
        // The rise takes 4 ms, about 88 samples, to avoid a click at the start.
        const float attack = std::min(1.0f, static_cast<float>(i) / (0.004f * SampleRate));
        // The exponential alone would end near 0.018; the cubic factor brings the note down to
        // zero.
        const float envelope = attack * std::exp(-4.0f * t) * (1.0f - t * t * t);
        mix[at + i] += note.gain * envelope * (std::sin(phase) + harmonics * std::sin(2 * phase));
    }
    return *this;
}

ToneSynth& ToneSynth::AddNoise(float atSeconds, float seconds, float gain)
{
    const std::size_t at = SampleAt(atSeconds);
    const std::size_t count = SampleAt(seconds);
    Grow(at + count);
    // The fixed seed makes each burst of the same length and gain identical. The unsigned
    // arithmetic wraps by design.
    unsigned state = 12345;
    float smooth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        const float white = static_cast<float>((state >> 9) & 0xFFFF) / 32768.0f - 1.0f;
        // Moves a quarter of the way to each new value, which softens the high frequencies.
        smooth += 0.25f * (white - smooth);
        mix[at + i] += gain * smooth * std::exp(-10.0f * static_cast<float>(i) / static_cast<float>(count));
    }
    return *this;
}

ToneSynth& ToneSynth::AddArpeggio(
    float atSeconds, std::initializer_list<float> hertz, float step, float length, float gain)
{
    float t = 0;
    for (float hz : hertz) {
        AddNote(atSeconds + t, {hz, hz, length, gain});
        t += step;
    }
    return *this;
}

std::vector<std::int16_t> ToneSynth::Samples() const
{
    std::vector<std::int16_t> samples(mix.size());
    // Summed notes can pass 1, and clamping keeps the cast in range: 1.4 becomes 1 and then 30000.
    std::transform(mix.begin(), mix.end(), samples.begin(),
        [](float v) { return static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 30000.0f); });
    return samples;
}

AudioClipPtr ToneSynth::ToClip(std::string name) const
{
    return std::make_shared<AudioClip>(std::move(name), Samples(), SampleRate);
}

AudioClipPtr ToneSynth::MissingTone(std::string name)
{
    return ToneSynth().AddNote(0, {740, 740, 0.1f, 0.35f}).ToClip(std::move(name));
}

} // namespace engine
