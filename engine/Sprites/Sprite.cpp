/*
 * Keeps one picture in up to three forms: the surface it was given, an ARGB8888 version and a
 * texture. The last two are made on first request and cached, the texture from the ARGB form. A
 * cached texture counts only while its stored generation equals that of the current render device,
 * so after a change of device the pixels kept in memory are uploaded again.
 */
#include "Sprites/Sprite.h"

#include "Log/Debug.h"
#include "Render/RenderDevice.h"

#include <SDL2/SDL_image.h>

#include <string>

namespace engine {

namespace {
std::uint64_t nextSerial = 1;
}

Sprite::Sprite(std::string name, SDL_Surface* surface, SpriteBorder border) :
    name_(std::move(name)), serial_(nextSerial++), surface_(surface), border_(border)
{
}

const std::vector<std::string>& Sprite::Extensions()
{
    static const std::vector<std::string> extensions {".png", ".jpg", ".jpeg"};
    return extensions;
}

std::shared_ptr<Sprite> Sprite::LoadFromFile(const std::filesystem::path& file, const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        Debug::LogError("[Sprite] cannot read " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    return std::make_shared<Sprite>(path, loaded);
}

Sprite::~Sprite()
{
    RenderDevice* device = RenderDevice::Current();
    if (texture_ != nullptr && device != nullptr && device->generation() == textureGeneration_)
        SDL_DestroyTexture(texture_);
    // argb_ may be the same pointer as surface_; without this test one surface would be freed
    // twice.
    if (argb_ != nullptr && argb_ != surface_)
        SDL_FreeSurface(argb_);
    if (surface_ != nullptr)
        SDL_FreeSurface(surface_);
}

SDL_Surface* Sprite::ArgbSurface()
{
    if (argb_ != nullptr || surface_ == nullptr)
        return argb_;
    // A failed conversion leaves argb_ null, so the next call tries again and Texture() falls back
    // to the surface as it came.
    argb_ = surface_->format->format == SDL_PIXELFORMAT_ARGB8888
        ? surface_
        : SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
    return argb_;
}

SDL_Texture* Sprite::Texture()
{
    RenderDevice* device = RenderDevice::Current();
    if (device == nullptr || surface_ == nullptr)
        return nullptr;
    if (texture_ != nullptr && textureGeneration_ == device->generation())
        return texture_;
    // One pixel format for every texture keeps blits on the renderer's direct path.
    texture_ = SDL_CreateTextureFromSurface(device->renderer(), ArgbSurface() != nullptr ? ArgbSurface() : surface_);
    textureGeneration_ = device->generation();
    if (texture_ != nullptr)
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    return texture_;
}

} // namespace engine
