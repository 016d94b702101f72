#pragma once
// The SDL2 renderer the frame is drawn with: in a resizable window, or off screen on a software surface.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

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

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool isHeadless() const { return window_ == nullptr; }
    PixelSize outputSize() const;
    // Bumped whenever the renderer is recreated, so cached textures know they are stale.
    unsigned generation() const { return generation_; }

    void Clear(SDL_Color color);
    void Present();
    // Shows the frame where only these areas changed since the last one shown (all of it when the
    // renderer cannot show parts).
    void Present(const std::vector<SDL_Rect>& changed);
    // Whether what is drawn stays in the frame after it is shown (SDL's software renderer), so that a
    // frame need only draw what changed.
    bool keepsFrame() const { return keepsFrame_; }
    // The finished frame as a 32-bit RGBA surface (caller frees it), or null on failure.
    SDL_Surface* ReadPixels() const;
    bool SavePng(const std::string& path) const;

private:
    RenderDevice() = default;
    void MakeCurrent();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target = nullptr;
    unsigned generation_ = 0;
    bool keepsFrame_ = false;
    static inline RenderDevice* current = nullptr;
    static inline unsigned nextGeneration = 1;
};

} // namespace engine
