// Draws the screen backgrounds into a folder as PNG files named after the background keys: calm paper
// in the theme's tints with a faint wave pattern (seigaiha), pale enough that text stays readable on it.
//   background_art <folder>       e.g. background_art game/Resources/Textures/Backgrounds
#include "Render/PixelCanvas.h"
#include "Views/Theme/Theme.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int Width = 640;
constexpr int Height = 1136;
constexpr float Radius = 44;

SDL_Color ToSdl(engine::Color c)
{
    const auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

// The ring colour: the paper darkened a little, laid over it at the given strength.
SDL_Color Ring(engine::Color paper, float strength)
{
    const float keep = 1 - 0.35f * strength;
    return ToSdl({paper.r * keep, paper.g * keep, paper.b * (keep + 0.03f * strength), 1});
}

// One scale of the wave pattern: a disc of paper (covering the row behind) with concentric rings.
void Scale(engine::PixelCanvas& canvas, engine::Point2 centre, engine::Color paper, float strength)
{
    canvas.FillEllipse(centre, Radius, Radius, ToSdl(paper));
    for (float r : {Radius - 3, Radius * 0.74f, Radius * 0.5f, Radius * 0.26f})
        canvas.StrokeEllipse(centre, r, r, 2.2f, Ring(paper, strength));
}

// Rows of scales from top to bottom (each row overlaps the one above) between the given heights; the
// pattern grows from strengthTop to strengthBottom.
void Waves(engine::PixelCanvas& canvas, engine::Color paper, float top, float strengthTop, float strengthBottom)
{
    const float step = Radius / 2;
    const int rows = static_cast<int>((Height - top) / step) + 3;
    for (int row = 0; row < rows; ++row) {
        const float y = top + static_cast<float>(row) * step;
        const float t = std::clamp((y - top) / (Height - top), 0.0f, 1.0f);
        const float strength = strengthTop + (strengthBottom - strengthTop) * t;
        const float shift = row % 2 == 0 ? 0 : Radius;
        for (float x = -Radius + shift; x <= Width + Radius; x += 2 * Radius)
            Scale(canvas, {x, y}, paper, strength);
    }
}

bool Save(engine::PixelCanvas& canvas, const std::string& file)
{
    if (IMG_SavePNG(canvas.Surface(), file.c_str()) != 0) {
        std::fprintf(stderr, "background_art: cannot write %s: %s\n", file.c_str(), IMG_GetError());
        return false;
    }
    std::printf("%s\n", file.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: background_art <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    {
        // The screens' own background: the whole sheet faintly patterned.
        engine::PixelCanvas canvas(Width, Height);
        canvas.Fill(ToSdl(game::Theme::Paper));
        Waves(canvas, game::Theme::Paper, -Radius, 0.10f, 0.16f);
        ok = Save(canvas, folder + "/default_.png") && ok;
    }
    for (std::size_t i = 0; i < game::Theme::BackgroundTints.size(); ++i) {
        // The player's colours: plain paper of the tint, the waves rising from the bottom edge.
        const engine::Color paper = game::Theme::BackgroundTints[i];
        engine::PixelCanvas canvas(Width, Height);
        canvas.Fill(ToSdl(paper));
        Waves(canvas, paper, Height * 0.72f, 0.04f, 0.22f);
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        ok = Save(canvas, folder + "/bg_color_" + number + ".png") && ok;
    }
    return ok ? 0 : 1;
}
