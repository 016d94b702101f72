#pragma once
// A sound: the decoded or synthesised samples, turned into a mixer chunk once an audio device is open.
#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip final {
public:
    // Mono 16-bit samples at the given rate (our synthesised tones).
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate);
    // A chunk already decoded for the open device (a sound file); takes it over.
    AudioClip(std::string name, Mix_Chunk* chunk);
    ~AudioClip();

    // Lets Resources::Load<AudioClip> read sound files; null while no audio device is open.
    static const std::vector<std::string>& Extensions();
    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& file, const std::string& path);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // The chunk for the open device, or null when there is none.
    Mix_Chunk* Chunk();

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int sampleRate_ = 0;
    float length_ = 0;
    Mix_Chunk* chunk_ = nullptr;
    std::vector<std::uint8_t> wave_; // the chunk's source when it was made from samples
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
