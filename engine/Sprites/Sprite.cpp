#include "Sprites/Sprite.h"

#include "Log/Debug.h"
#include "Render/RenderDevice.h"

#include <SDL2/SDL_image.h>

#include <string>

namespace engine {

Sprite::Sprite(std::string name, SDL_Surface* surface, SpriteBorder border) :
    name(std::move(name)), surface(surface), border(border)
{
}

const std::vector<std::string>& Sprite::Extensions()
{
    static const std::vector<std::string> extensions {".png", ".jpg", ".jpeg"};
    return extensions;
}

std::shared_ptr<Sprite> Sprite::LoadFromFile(const std::filesystem::path& file, const std::string& path)
{
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (surface == nullptr) {
        Debug::LogError("[Sprite] cannot read " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    return std::make_shared<Sprite>(path, surface);
}

Sprite::~Sprite()
{
    RenderDevice* device = RenderDevice::Current();
    if (texture != nullptr && device != nullptr && device->Generation() == textureGeneration)
        SDL_DestroyTexture(texture);
    if (argb != nullptr && argb != surface)
        SDL_FreeSurface(argb);
    if (surface != nullptr)
        SDL_FreeSurface(surface);
}

SDL_Surface* Sprite::ArgbSurface()
{
    if (argb != nullptr || surface == nullptr)
        return argb;
    argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
        ? surface
        : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    return argb;
}

SDL_Texture* Sprite::Texture()
{
    RenderDevice* device = RenderDevice::Current();
    if (device == nullptr || surface == nullptr)
        return nullptr;
    if (texture != nullptr && textureGeneration == device->Generation())
        return texture;
    // One pixel format for every texture keeps blits on the renderer's direct path.
    texture = SDL_CreateTextureFromSurface(device->Renderer(), ArgbSurface() != nullptr ? ArgbSurface() : surface);
    textureGeneration = device->Generation();
    if (texture != nullptr)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

} // namespace engine
