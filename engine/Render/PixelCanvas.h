#pragma once
// Anti-aliased drawing into a 32-bit RGBA surface in memory, from signed distances: the shape renderer
// and the placeholder art draw with it. Coordinates are pixels, y down.
#include <SDL2/SDL.h>

#include <functional>
#include <vector>

namespace engine {

struct Point2 {
    float x = 0;
    float y = 0;
};

class PixelCanvas final {
public:
    PixelCanvas(int width, int height);
    ~PixelCanvas();
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    void Fill(SDL_Color color);
    void FillRoundedRect(float left, float top, float w, float h, float radius, SDL_Color color);
    void StrokeRoundedRect(float left, float top, float w, float h, float radius, float lineWidth, SDL_Color color);
    void FillEllipse(Point2 centre, float rx, float ry, SDL_Color color);
    void StrokeEllipse(Point2 centre, float rx, float ry, float lineWidth, SDL_Color color);
    void FillPolygon(const std::vector<Point2>& points, SDL_Color color);
    void StrokePolyline(const std::vector<Point2>& points, float lineWidth, bool closed, SDL_Color color);

    // Hands the surface over (RGBA32); the canvas is empty afterwards.
    SDL_Surface* Release();
    SDL_Surface* surface() const { return surface_; }

private:
    using Distance = std::function<float(float x, float y)>;
    // Blends colour over every pixel of the box by the coverage that the signed distance gives.
    void Shade(float left, float top, float right, float bottom, const Distance& distance, SDL_Color color);

    int width_;
    int height_;
    SDL_Surface* surface_;
};

} // namespace engine
