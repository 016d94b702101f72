/*
 * Creates an SDL renderer on a memory surface or a window, and clears, shows and reads back its
 * frames. Both factories build the device step by step and make it current last, so a failed
 * attempt leaves the previous device current. Whether the renderer keeps its frame decides if a
 * partial Present can copy just the changed areas or must show everything.
 */
#include "Render/RenderDevice.h"

#include "Log/Debug.h"
#include <SDL2/SDL_image.h>

#include <string>

namespace engine {

namespace {

// Starts SDL's video subsystem only if it is not already running.
bool EnsureVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    Debug::LogError(std::string("[RenderDevice] video init failed: ") + SDL_GetError());
    return false;
}

} // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(PixelSize size)
{
    // SDL reads this hint when a texture is created, so it has to be set before any texture is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The constructor is private, so std::make_unique cannot reach it. On each early return below,
    // the destructor frees whatever has been made so far.
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->target = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (device->target == nullptr) {
        Debug::LogError("[RenderDevice] cannot make a " + std::to_string(size.width) + "x" +
            std::to_string(size.height) + " surface: " + SDL_GetError());
        return nullptr;
    }
    device->renderer_ = SDL_CreateSoftwareRenderer(device->target);
    if (device->renderer_ == nullptr) {
        Debug::LogError(std::string("[RenderDevice] software renderer failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
    // The software renderer draws straight into the target surface, which is not swapped on
    // present.
    device->keepsFrame_ = true;
    device->MakeCurrent();
    return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const std::string& title, PixelSize size)
{
    if (!EnsureVideo())
        return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL's own software renderer unless the environment names another (SDL_RENDER_DRIVER): the frames
    // draw only what changed, which it does at little cost, and it needs neither GL nor its threads and
    // memory. Its window surface then goes straight to the window, without a GL probe.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
        size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (device->window_ == nullptr) {
        Debug::LogError(std::string("[RenderDevice] cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to asking for a plain software renderer, without vsync, when the first request
    // yields none.
    if (device->renderer_ == nullptr)
        device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_SOFTWARE);
    if (device->renderer_ == nullptr) {
        Debug::LogError(std::string("[RenderDevice] no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info {};
    // Asks the renderer actually obtained, as the environment may have chosen another driver. A
    // failed query counts as not keeping the frame, which leads to full presents.
    device->keepsFrame_ = SDL_GetRendererInfo(device->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    device->MakeCurrent();
    return device;
}

RenderDevice::~RenderDevice()
{
    // Another device may have become current since, and must then stay so.
    if (current == this)
        current = nullptr;
    // The renderer goes first because it draws on the window or surface released after it.
    if (renderer_ != nullptr)
        SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    if (target != nullptr)
        SDL_FreeSurface(target);
}

void RenderDevice::MakeCurrent()
{
    // Each device made takes a new number, starting at 1, so textures cached under an earlier
    // number can be told apart even if the new device has the same address.
    generation_ = nextGeneration++;
    current = this;
}

// Size in pixels, which on a high-DPI display can exceed the window size: an 800 by 600 window at
// double scale gives 1600 by 1200.
PixelSize RenderDevice::outputSize() const
{
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

void RenderDevice::Clear(SDL_Color color)
{
    // Drops a clip rectangle left by earlier drawing, so the new frame starts unclipped.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void RenderDevice::Present() { SDL_RenderPresent(renderer_); }

void RenderDevice::Present(const std::vector<SDL_Rect>& changed)
{
    // Partial updates need a window and a frame that persists; otherwise the whole frame is
    // presented and the list is ignored.
    if (window_ == nullptr || !keepsFrame_) {
        Present();
        return;
    }
    // SDL queues draw commands, so they must be carried out on the window surface before its areas
    // are copied. This happens even when the list is empty, although nothing is then copied to the
    // window.
    SDL_RenderFlush(renderer_);
    if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
}

SDL_Surface* RenderDevice::ReadPixels() const
{
    // Reads at the output size, so the surface matches the frame pixel for pixel. On failure it is
    // freed here and the caller gets null.
    const PixelSize size = outputSize();
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (pixels == nullptr)
        return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) != 0) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    return pixels;
}

bool RenderDevice::SavePng(const std::string& path) const
{
    SDL_Surface* pixels = ReadPixels();
    if (pixels == nullptr) {
        Debug::LogError(std::string("[RenderDevice] cannot read the frame: ") + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(pixels, path.c_str()) == 0;
    if (!saved)
        Debug::LogError("[RenderDevice] cannot write " + path + ": " + IMG_GetError());
    // Freed whether or not the write succeeded, as ReadPixels handed over ownership.
    SDL_FreeSurface(pixels);
    return saved;
}

} // namespace engine
