#pragma once
// Draws one frame's quads, triangles and strokes in order. Upright one-colour quads become SDL copies
// and fills (the software renderer's fast path); everything else is batched into SDL_RenderGeometry
// calls, consecutive draws with the same texture and clip sharing one call.
#include <SDL2/SDL.h>

#include <optional>
#include <vector>

namespace engine {

struct ScreenRect {
    float x = 0; // left, in pixels from the screen's left edge
    float y = 0; // top, in pixels from the screen's top edge
    float w = 0;
    float h = 0;
};

class Painter final {
public:
    explicit Painter(SDL_Renderer* target) : renderer(target) {}
    ~Painter() { Flush(); }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clipping: nested clips intersect; every draw is cut to the innermost one.
    void PushClip(const ScreenRect& rect);
    void PopClip();
    bool ClipIsEmpty() const;

    // A textured or plain quad; corners clockwise from the top left, uv likewise.
    void Quad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4], SDL_Color color);
    void Quad(
        SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4], const SDL_Color (&colors)[4]);
    void FillRect(const ScreenRect& rect, SDL_Color color);
    // Copies fully opaque pixels without blending (faster); the texture keeps its blend mode afterwards.
    void CopyOpaque(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target);
    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color);
    // A stroke of the given width through the points, with round joints and caps and soft edges.
    void Polyline(const std::vector<SDL_FPoint>& points, float width, SDL_Color color, int capSegments = 10);
    void Disc(SDL_FPoint centre, float radius, SDL_Color color, int segments);
    // A disc whose rim fades out over a pixel.
    void SoftDisc(SDL_FPoint centre, float radius, SDL_Color color, int segments);

    void Flush();
    int drawCalls() const { return drawCalls_; }

private:
    void Use(SDL_Texture* texture);
    // Axis-aligned quads of one colour go through SDL's copy path, much faster on the software renderer.
    bool TryCopy(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4], SDL_Color color);
    void ApplyClip();

    SDL_Renderer* renderer;
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<SDL_Rect> clips;
    int drawCalls_ = 0;
    SDL_Texture* sizedTexture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
};

} // namespace engine
