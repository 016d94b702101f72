/*
 * Supplies one sprite per rank, in rank order, preferring a packaged picture and otherwise
 * painting a medal on a pixel canvas. The painted sprite takes the path of the picture it replaces
 * as its name.
 */
#include "Views/Prefabs/RankIcons.h"

#include "Render/PixelCanvas.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Graphic.h"
#include "Views/Theme/Theme.h"

#include <array>
#include <string>

namespace game {

namespace {

constexpr int Size = 96;

engine::SpritePtr DrawMedal(const std::string& path, engine::Color face, engine::Color rim)
{
    engine::PixelCanvas canvas(Size, Size);
    const auto sdl = [](engine::Color color) { return engine::Graphic::ToSdl(color, 1); };
    // The two ribbons start apart at the top and meet at y = 40. The disc drawn next reaches up to
    // 60 - 32 = 28 and hides their lower ends, so the drawing order matters.
    canvas.FillPolygon({{30, 4}, {46, 4}, {56, 40}, {40, 40}}, sdl(Theme::Vermilion));
    canvas.FillPolygon({{66, 4}, {50, 4}, {40, 40}, {56, 40}}, sdl(Theme::VermilionDeep));
    canvas.FillEllipse({48, 60}, 32, 32, sdl(rim));
    // A radius of 25 over 32 leaves a rim 7 pixels wide.
    canvas.FillEllipse({48, 60}, 25, 25, sdl(face));
    canvas.StrokeEllipse({48, 60}, 17, 17, 3, sdl(rim));
    return std::make_shared<engine::Sprite>(path, canvas.Release());
}

} // namespace

std::vector<engine::SpritePtr> RankIcons::Icons()
{
    struct Metal {
        engine::Color face, rim;
    };
    // Entry 0 belongs to rank 1. Count fixes the array's size, so raising it needs a new pair of
    // colours here; a missing one would be all zeros.
    static const std::array<Metal, Count> metals {{
        {Theme::Ochre, {150 / 255.f, 104 / 255.f, 20 / 255.f, 1}},
        {{196 / 255.f, 198 / 255.f, 204 / 255.f, 1}, {128 / 255.f, 131 / 255.f, 140 / 255.f, 1}},
        {{196 / 255.f, 128 / 255.f, 76 / 255.f, 1}, {136 / 255.f, 80 / 255.f, 40 / 255.f, 1}},
    }};
    std::vector<engine::SpritePtr> icons;
    for (int i = 0; i < Count; ++i) {
        const std::string path = "Textures/Ranking/rank_icon_" + std::to_string(i + 1);
        icons.push_back(engine::SpriteLibrary::HasFile(path) ? engine::SpriteLibrary::Shared().Load(path)
                                                             : DrawMedal(path, metals[i].face, metals[i].rim));
    }
    return icons;
}

} // namespace game
