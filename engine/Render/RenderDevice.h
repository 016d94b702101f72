#pragma once
// The SDL2 renderer the frame is drawn with: in a resizable window, or off screen on a software surface.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
};

class RenderDevice final {
public:
    // Off screen: needs no display; the frame lives in a surface that can be saved as a PNG.
    static std::unique_ptr<RenderDevice> CreateHeadless(PixelSize size);
    // A resizable window; falls back to null (with a log line) when no display is available.
    static std::unique_ptr<RenderDevice> CreateWindowed(const std::string& title, PixelSize size);

    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // The device that draws the current frame; textures are made for it.
    static RenderDevice* Current() { return current; }

    SDL_Renderer* Renderer() const { return renderer; }
    SDL_Window* Window() const { return window; }
    bool IsHeadless() const { return window == nullptr; }
    PixelSize OutputSize() const;
    // Bumped whenever the renderer is recreated, so cached textures know they are stale.
    unsigned Generation() const { return generation; }

    void Clear(SDL_Color color);
    void Present();
    // The finished frame as a 32-bit RGBA surface (caller frees it), or null on failure.
    SDL_Surface* ReadPixels() const;
    bool SavePng(const std::string& path) const;

private:
    RenderDevice() = default;
    void MakeCurrent();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* target = nullptr;
    unsigned generation = 0;
    static inline RenderDevice* current = nullptr;
    static inline unsigned nextGeneration = 1;
};

} // namespace engine
