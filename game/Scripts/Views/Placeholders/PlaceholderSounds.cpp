/*
 * Supplies synthesised tones for sound paths. Install registers Synthesise as the fallback of the
 * shared sound library. Synthesise reduces the path to a key with PlaceholderKey, lets Compose
 * write the matching notes into a fresh ToneSynth and renders that into a clip. Nothing is kept
 * between calls, so asking twice for one path composes the tune twice.
 */
#include "Views/Placeholders/PlaceholderSounds.h"

#include "Audio/SoundLibrary.h"
#include "Audio/ToneSynth.h"
#include "Views/Placeholders/PlaceholderKey.h"

namespace game {

namespace {

// Writes the tune of a game sound into s; false for a key of no game sound.
bool Compose(const std::string& name, engine::ToneSynth& s)
{
    // Keys are compared whole and case counts, so a longer name that merely contains "se_maru"
    // falls through to false with s still empty.
    if (name == "se_botan")
        s.AddNote(0, {990, 1320, 0.09f, 0.5f});
    else if (name == "se_kesu")
        s.AddNoise(0, 0.18f, 0.35f);
    else if (name == "se_maru")
        s.AddArpeggio(0, {1046.5f, 1568.0f}, 0.07f, 0.30f, 0.35f);
    else if (name == "se_mistake")
        s.AddArpeggio(0, {220.0f, 185.0f}, 0.12f, 0.22f, 0.45f);
    else if (name == "se_pass")
        s.AddNote(0, {660, 520, 0.16f, 0.4f});
    else if (name == "se_seikai")
        s.AddArpeggio(0, {784.0f, 1046.5f, 1318.5f}, 0.07f, 0.35f, 0.3f);
    else if (name == "se_stamp")
        s.AddNote(0, {150, 90, 0.16f, 0.7f}, 0.1f).AddNoise(0, 0.08f, 0.4f);
    else if (name == "se_toujyou")
        s.AddNote(0, {520, 880, 0.14f, 0.35f});
    else if (name == "jingle_normal")
        s.AddArpeggio(0, {523.3f, 659.3f, 784.0f, 1046.5f}, 0.12f, 0.5f, 0.28f);
    else if (name == "jingle_perfect")
        s.AddArpeggio(0, {523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f}, 0.1f, 0.5f, 0.25f)
            .AddArpeggio(0, {1046.5f, 1318.5f, 1568.0f}, 0.0f, 0.9f, 0.15f);
    else if (name == "jingle_success")
        s.AddArpeggio(0, {587.3f, 740.0f, 880.0f}, 0.11f, 0.4f, 0.3f)
            .AddArpeggio(0.33f, {587.3f, 740.0f, 880.0f, 1174.7f}, 0.0f, 0.8f, 0.18f);
    else
        return false;
    return true;
}

} // namespace

void PlaceholderSounds::Install() { engine::SoundLibrary::Shared().SetFallback(Synthesise); }

engine::AudioClipPtr PlaceholderSounds::Synthesise(const std::string& path)
{
    engine::ToneSynth synth;
    // The clip is made under the full path, not the shortened key; an unknown key gives null and
    // nothing is rendered.
    return Compose(PlaceholderKey(path), synth) ? synth.ToClip(path) : nullptr;
}

} // namespace game
