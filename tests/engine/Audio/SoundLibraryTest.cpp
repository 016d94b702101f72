/*
 * Checks how sound keys turn into clips, how clips play while no device is open, and where
 * synthesised sounds land in a sample buffer. The library and the player are shared objects, so
 * tests that load clips end with Clear() and the play count is compared with its earlier value.
 */
#include "Audio/SoundLibrary.h"
#include "Audio/AudioPlayer.h"
#include "Audio/ToneSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace engine;

namespace {

TEST(SoundLibraryTest, TheFallbackServesItsKeysAndEveryOtherKeyGetsTheNeutralTone)
{
    SoundLibrary& library = SoundLibrary::Shared();
    library.SetFallback([](const std::string& path) -> AudioClipPtr {
        // Null hands the key back to the library, which then makes its neutral tone.
        if (path != "Sounds/SE/long")
            return nullptr;
        return ToneSynth().AddNote(0, {440, 440, 1.5f, 0.3f}).ToClip(path);
    });
    EXPECT_NEAR(library.Load("Sounds/SE/long")->length(), 1.5f, 1e-3f);
    const AudioClipPtr other = library.Load("Sounds/SE/se_maru");
    EXPECT_NEAR(other->length(), 0.1f, 1e-3f); // the engine's one short beep
    // The neutral clip still bears the key it was asked for.
    EXPECT_EQ(other->name(), "Sounds/SE/se_maru");

    library.SetFallback(nullptr); // forgets what the old fallback made
    EXPECT_NEAR(library.Load("Sounds/SE/long")->length(), 0.1f, 1e-3f);
    library.Clear();
}

TEST(SoundLibraryTest, SoundsPlaySilentlyWithoutADevice)
{
    AudioPlayer& player = AudioPlayer::Shared();
    ASSERT_FALSE(player.isOpen());
    const int before = player.playCount();
    for (const char* key : {"se_botan", "jingle_normal", "something_else"}) {
        AudioClipPtr clip = SoundLibrary::Shared().Load(std::string("Sounds/SE/") + key);
        ASSERT_NE(clip, nullptr);
        player.Play(clip, 1);
    }
    EXPECT_EQ(player.playCount(), before + 3);
    SoundLibrary::Shared().Clear();
}

TEST(ToneSynthTest, NotesAndNoiseMixIntoOneBufferAtTheirStart)
{
    const auto samples = ToneSynth()
                             .AddNote(0, {440, 440, 0.1f, 0.5f})
                             .AddNoise(0.2f, 0.05f, 0.3f)
                             .AddArpeggio(0.3f, {523.3f, 659.3f}, 0.1f, 0.2f, 0.3f)
                             .Samples();
    const auto at = [](float seconds) { return static_cast<std::size_t>(seconds * ToneSynth::SampleRate); };
    // The buffer ends with its latest sound, here the arpeggio at 0.6 s; the margin of 2 samples
    // absorbs rounding from seconds to whole samples.
    ASSERT_NEAR(static_cast<double>(samples.size()), static_cast<double>(at(0.6f)), 2); // the last note's end
    // Peak magnitude over a half-open range, so neighbouring ranges share no sample. Samples are
    // widened to int before abs, which keeps the lowest value of a narrower type from overflowing.
    const auto loudest = [&](float from, float to) {
        int peak = 0;
        for (std::size_t i = at(from); i < at(to); ++i)
            peak = std::max(peak, std::abs(int {samples[i]}));
        return peak;
    };
    EXPECT_GT(loudest(0.0f, 0.1f), 1000);
    EXPECT_EQ(loudest(0.1f, 0.2f), 0); // silence between the note and the noise
    EXPECT_GT(loudest(0.2f, 0.25f), 100);
    EXPECT_GT(loudest(0.3f, 0.6f), 1000);
}

} // namespace
