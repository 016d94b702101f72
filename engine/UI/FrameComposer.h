#pragma once
// Draws the frame's graphics in order, and only what it must. The last picture is kept in a texture; a
// frame whose every graphic draws as in the last one is not drawn at all, and a frame in which some
// changed draws again only the areas they covered before and cover now, with every graphic there.
#include "Math/Color.h"
#include "Math/Rect.h"

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Graphic;
class LineRenderer;
class Painter;
class RenderDevice;

struct DrawEntry {
    Graphic* graphic = nullptr; // valid for the current frame only
    float alpha = 1;
    std::optional<Rect> clip; // world rectangle (y up)
    float canvasScale = 1;
    LineRenderer* worldLine = nullptr; // set for a line outside every canvas, seen through the camera
};

class FrameComposer final {
public:
    enum class Redraw { IfChanged, Always, InFull };

    FrameComposer() = default;
    ~FrameComposer() { Release(); }
    FrameComposer(const FrameComposer&) = delete;
    FrameComposer& operator=(const FrameComposer&) = delete;

    // Draws the entries over the clear colour; false when it drew nothing because the picture would be
    // the last one's. Always shows a still picture again (from the texture); InFull draws every graphic.
    bool Compose(RenderDevice& device, const std::vector<DrawEntry>& entries, Color clear, Redraw redraw);
    // Whether the last frame composed had the same picture as the one before.
    bool lastWasStill() const { return lastWasStill_; }
    // The share of the screen the last frame composed drew again (0 to 1).
    float lastDrawnShare() const { return lastDrawnShare_; }
    // The screen areas the last frame composed changed (the whole screen when drawn in full).
    const std::vector<SDL_Rect>& lastAreas() const { return lastAreas_; }
    // Lets the texture go (while its device is still current).
    void Release();

    // Draws the entries in order, each cut to its clip.
    static void Draw(Painter& painter, const std::vector<DrawEntry>& entries, int screenHeight);

private:
    // What a graphic drew: who, a digest of how, and the screen pixels it may have touched.
    struct Drawn {
        const Graphic* graphic = nullptr;
        std::uint64_t digest = 0;
        SDL_Rect bounds {};
    };
    static std::vector<Drawn> Describe(const std::vector<DrawEntry>& entries, int screenHeight);
    // The areas to draw again, or none when the order of the graphics changed (all is drawn then).
    std::optional<std::vector<SDL_Rect>> Damage(const std::vector<Drawn>& now) const;
    bool EnsureTexture(RenderDevice& device);
    void DrawAreas(RenderDevice& device, const std::vector<DrawEntry>& entries, const std::vector<Drawn>& now,
        const std::vector<SDL_Rect>& areas, Color clear);

    std::vector<Drawn> last_;
    std::uint64_t lastFrame_ = 0;
    bool haveLast_ = false;
    bool lastWasStill_ = false;
    float lastDrawnShare_ = 0;
    std::vector<SDL_Rect> lastAreas_;

    SDL_Texture* texture_ = nullptr; // the last picture
    const RenderDevice* textureDevice_ = nullptr;
    unsigned textureGeneration_ = 0;
    int textureWidth_ = 0, textureHeight_ = 0;
};

} // namespace engine
