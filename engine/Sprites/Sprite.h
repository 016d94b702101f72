#pragma once
// A picture for images: pixels in memory, a texture made for the current render device on first draw,
// and the border that a sliced image keeps unscaled.
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

class Sprite final {
public:
    // Takes the surface over. Null gives an empty sprite, which draws nothing.
    Sprite(std::string name, SDL_Surface* surface, SpriteBorder border = {});
    ~Sprite();

    // Lets Resources::Load<Sprite> read picture files.
    static const std::vector<std::string>& Extensions();
    static std::shared_ptr<Sprite> LoadFromFile(const std::filesystem::path& file, const std::string& path);
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& name() const { return name_; }
    // Unique in the process: tells a new sprite from a freed one at the same address.
    std::uint64_t serial() const { return serial_; }
    int width() const { return surface_ != nullptr ? surface_->w : 0; }
    int height() const { return surface_ != nullptr ? surface_->h : 0; }
    const SpriteBorder& border() const { return border_; }
    void SetBorder(SpriteBorder value) { border_ = value; }
    SDL_Surface* surface() const { return surface_; }
    // The pixels as ARGB8888, converted once (for stretching into other surfaces).
    SDL_Surface* ArgbSurface();
    // The texture on the current render device, or null without one.
    SDL_Texture* Texture();

private:
    std::string name_;
    std::uint64_t serial_;
    SDL_Surface* surface_;
    SpriteBorder border_;
    SDL_Surface* argb_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    unsigned textureGeneration_ = 0;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine
