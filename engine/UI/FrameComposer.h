#pragma once
// Draws the frame's graphics in order, and only what it must: a frame whose every graphic draws as in
// the last one is not drawn at all, and the graphics below the first one that changed are kept in a
// texture, so that a frame in which only the top of the picture moves draws just that.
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
    // the last one's. Always draws a still picture again (from the texture where it can); InFull draws
    // every graphic.
    bool Compose(RenderDevice& device, const std::vector<DrawEntry>& entries, Color clear, Redraw redraw);
    // Whether the last frame composed drew the same picture as the one before.
    bool lastWasStill() const { return lastWasStill_; }
    // How many graphics of the last frame came from the texture.
    std::size_t lastCached() const { return lastCached_; }
    // Lets the texture go (while its device is still current).
    void Release();

    static void DrawRange(Painter& painter, const std::vector<DrawEntry>& entries, std::size_t from, std::size_t to,
        int screenHeight);

private:
    static std::vector<std::uint64_t> Digests(const std::vector<DrawEntry>& entries, int screenHeight);
    bool CacheMatches(const RenderDevice& device, const std::vector<std::uint64_t>& digests) const;
    bool EnsureTexture(RenderDevice& device);
    // Draws entries [cached_.size(), to) into the texture.
    void ExtendCache(RenderDevice& device, const std::vector<DrawEntry>& entries,
        const std::vector<std::uint64_t>& digests, std::size_t to, Color clear);

    std::vector<std::uint64_t> last_;
    std::uint64_t lastFrame_ = 0;
    bool haveLast_ = false;
    bool lastWasStill_ = false;
    std::size_t lastCached_ = 0;

    std::vector<std::uint64_t> cached_; // digests of the graphics in the texture
    std::uint64_t cachedFrame_ = 0;
    SDL_Texture* texture_ = nullptr;
    const RenderDevice* textureDevice_ = nullptr;
    unsigned textureGeneration_ = 0;
    int textureWidth_ = 0, textureHeight_ = 0;
};

} // namespace engine
