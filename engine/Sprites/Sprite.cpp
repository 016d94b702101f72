#include "Sprites/Sprite.h"

#include "Render/RenderDevice.h"

namespace engine {

Sprite::Sprite(std::string name, SDL_Surface* surface, SpriteBorder border)
    : name(std::move(name)), surface(surface), border(border)
{
}

Sprite::~Sprite()
{
    RenderDevice* device = RenderDevice::Current();
    if (texture != nullptr && device != nullptr && device->Generation() == textureGeneration)
        SDL_DestroyTexture(texture);
    if (surface != nullptr)
        SDL_FreeSurface(surface);
}

SDL_Texture* Sprite::Texture()
{
    RenderDevice* device = RenderDevice::Current();
    if (device == nullptr || surface == nullptr)
        return nullptr;
    if (texture != nullptr && textureGeneration == device->Generation())
        return texture;
    texture = SDL_CreateTextureFromSurface(device->Renderer(), surface);
    textureGeneration = device->Generation();
    if (texture != nullptr)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

} // namespace engine
