/*
 * Holds a sound either as a mixer chunk decoded from a file or as raw samples. For samples, Chunk
 * builds a WAV image in memory on first use and lets the mixer decode it, then keeps the result.
 * Both routes need an open AudioPlayer, because the mixer converts sounds to the device's format
 * as it loads them.
 */
#include "Audio/AudioClip.h"

#include "Audio/AudioPlayer.h"
#include "Log/Debug.h"

#include <cstring>
#include <string>

namespace engine {

namespace {

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    // Lowest byte first, as WAV requires: 0x0102 in two bytes is written as 02, 01.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> Wave(const std::vector<std::int16_t>& samples_, int rate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string("RIFF"))
        out.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    Put(out, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt "))
        out.push_back(static_cast<std::uint8_t>(c));
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, 1, 2); // mono
    Put(out, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per sample frame: one channel of 16 bits takes 2.
    Put(out, static_cast<std::uint32_t>(rate * 2), 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    for (char c : std::string("data"))
        out.push_back(static_cast<std::uint8_t>(c));
    Put(out, dataBytes, 4);
    const size_t header = out.size();
    out.resize(header + dataBytes);
    std::memcpy(out.data() + header, samples_.data(), dataBytes);
    return out;
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate) :
    name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate),
    length_(sampleRate > 0 ? static_cast<float>(samples_.size()) / static_cast<float>(sampleRate) : 0.0f)
{
}

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk) : name_(std::move(name)), chunk_(chunk)
{
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (chunk_ != nullptr && Mix_QuerySpec(&rate, &format, &channels) != 0 && rate > 0 && channels > 0)
        length_ =
            static_cast<float>(chunk_->alen) / static_cast<float>(rate * channels * (SDL_AUDIO_BITSIZE(format) / 8));
}

const std::vector<std::string>& AudioClip::Extensions()
{
    static const std::vector<std::string> extensions {".wav", ".ogg", ".mp3"};
    return extensions;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& file, const std::string& path)
{
    if (!AudioPlayer::Shared().isOpen())
        return nullptr;
    Mix_Chunk* chunk_ = Mix_LoadWAV(file.string().c_str());
    if (chunk_ == nullptr) {
        Debug::LogError("[AudioClip] cannot read " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<AudioClip>(path, chunk_);
}

AudioClip::~AudioClip()
{
    // Freeing a chunk also halts any channel still playing it.
    if (chunk_ != nullptr && AudioPlayer::Shared().isOpen())
        Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::Chunk()
{
    if (chunk_ != nullptr || !AudioPlayer::Shared().isOpen() || samples_.empty())
        return chunk_;
    // The stream reads wave_ in place without copying it, so the buffer must stay alive during the
    // load. The final 1 makes the mixer close the stream. After a failed load chunk_ stays null
    // and the next call tries again.
    wave_ = Wave(samples_, sampleRate_);
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave_.data(), static_cast<int>(wave_.size())), 1);
    return chunk_;
}

} // namespace engine
