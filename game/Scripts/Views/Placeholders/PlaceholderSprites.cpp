/*
 * Draws simple pictures in the theme's colours for sprite paths. Install registers Draw as the
 * sprite library's fallback. Draw turns the path into a key, walks the recipe table from the top
 * and runs the first recipe with a word found in the key, on a canvas of that recipe's size. Keys
 * that fit no recipe are tried as backgrounds, and the rest give null. Each drawing function uses
 * fixed pixel positions, so it depends on the canvas size in its recipe.
 */
#include "Views/Placeholders/PlaceholderSprites.h"

#include "Render/PixelCanvas.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Graphic.h"
#include "Views/Placeholders/PlaceholderKey.h"
#include "Views/Theme/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace game {

namespace {

using engine::PixelCanvas;
using engine::Point2;

constexpr float Pi = std::numbers::pi_v<float>;
// Both the bar recipes and the bar drawings use these two sizes, so the pattern and the rules
// follow when they change.
constexpr int InformationBarWidth = 640;
constexpr int InformationBarHeight = 52;

SDL_Color Sdl(engine::Color color, float alpha = 1) { return engine::Graphic::ToSdl(color, alpha); }

// True when at least one word occurs anywhere in the name, so "maru" also fits "maru_small".
bool Has(const std::string& name, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return name.find(w) != std::string::npos; });
}

void DrawMaru(PixelCanvas& c) { c.StrokeEllipse({64, 64}, 46, 46, 14, Sdl(Theme::Vermilion)); }

void DrawSankaku(PixelCanvas& c) { c.StrokePolyline({{64, 18}, {112, 104}, {16, 104}}, 13, true, Sdl(Theme::Ochre)); }

void DrawBatsu(PixelCanvas& c)
{
    c.StrokePolyline({{26, 26}, {102, 102}}, 14, false, Sdl(Theme::Indigo));
    c.StrokePolyline({{102, 26}, {26, 102}}, 14, false, Sdl(Theme::Indigo));
}

// Ten corners 36 degrees apart, alternating between the outer and inner radius. The start at -Pi /
// 2 puts the first point straight up, since y grows downwards: for DrawStar that is (64, 12),
// followed by the inner corner near (77.5, 49.4).
std::vector<Point2> StarPoints(Point2 centre, float outer, float inner)
{
    std::vector<Point2> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float angle = -Pi / 2 + static_cast<float>(i) * Pi / 5;
        points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return points;
}

// The centre lies at 68, not 64, because a five-pointed star reaches 56 up but only about 45 down;
// this way it spans roughly 12 to 113 of the 128 pixels.
void DrawStar(PixelCanvas& c) { c.FillPolygon(StarPoints({64, 68}, 56, 23), Sdl(Theme::Ochre)); }

void DrawCrown(PixelCanvas& c)
{
    c.FillPolygon({{16, 98}, {12, 38}, {40, 66}, {64, 26}, {88, 66}, {116, 38}, {112, 98}}, Sdl(Theme::Ochre));
    c.FillRoundedRect(14, 96, 100, 16, 4, Sdl(Theme::Ochre));
    // Discs round off the three tips, each set two pixels above the corner it caps.
    for (Point2 p : {Point2 {12, 36}, Point2 {64, 24}, Point2 {116, 36}})
        c.FillEllipse(p, 8, 8, Sdl(Theme::Ochre));
    c.FillEllipse({64, 82}, 7, 7, Sdl(Theme::Vermilion));
}

void DrawLock(PixelCanvas& c)
{
    std::vector<Point2> shackle;
    // Upper half circle in 24 steps: from (36, 56) over the top at (64, 28) to (92, 56).
    for (int i = 0; i <= 24; ++i) {
        const float angle = Pi + Pi * static_cast<float>(i) / 24;
        shackle.push_back({64 + 28 * std::cos(angle), 56 + 28 * std::sin(angle)});
    }
    // The straight legs run down to y = 64, below the body's top edge at 58, so the body drawn
    // next covers their ends.
    shackle.insert(shackle.begin(), Point2 {36, 64});
    shackle.push_back({92, 64});
    c.StrokePolyline(shackle, 12, false, Sdl(Theme::InkSoft));
    c.FillRoundedRect(22, 58, 84, 60, 10, Sdl(Theme::Ink));
    c.FillEllipse({64, 82}, 9, 9, Sdl(Theme::Paper));
    c.FillRoundedRect(60, 84, 8, 20, 3, Sdl(Theme::Paper));
}

// Three list lines beside an arrow: a menu of its own behind the cell.
void DrawSubMenu(PixelCanvas& c)
{
    // The rows lie at y = 34, 64 and 94, which puts the middle one level with the arrow's tip.
    for (int row = 0; row < 3; ++row) {
        const float y = 34 + 30 * static_cast<float>(row);
        c.FillEllipse({22, y}, 7, 7, Sdl(Theme::Indigo));
        c.FillRoundedRect(38, y - 6, 48, 12, 5, Sdl(Theme::Indigo));
    }
    c.StrokePolyline({{96, 40}, {116, 64}, {96, 88}}, 10, false, Sdl(Theme::Vermilion));
}

void DrawStamp(PixelCanvas& c)
{
    c.StrokeEllipse({64, 64}, 56, 56, 7, Sdl(Theme::Vermilion));
    c.StrokeEllipse({64, 64}, 45, 45, 3, Sdl(Theme::Vermilion));
}

void DrawButton(PixelCanvas& c)
{
    // The shade goes first and the white face over it ends four pixels higher, which leaves a thin
    // shadow along the bottom edge.
    c.FillRoundedRect(2, 4, 92, 90, 18, Sdl(Theme::PaperShade));
    c.FillRoundedRect(2, 2, 92, 88, 18, Sdl(engine::Color::white()));
    c.StrokeRoundedRect(3, 3, 90, 86, 17, 2.5f, Sdl(Theme::InkSoft));
}

void DrawPanel(PixelCanvas& c)
{
    c.FillRoundedRect(1, 1, 94, 94, 16, Sdl(engine::Color::white()));
    c.StrokeRoundedRect(2, 2, 92, 92, 15, 2, Sdl(Theme::PaperShade));
}

// A band of diamonds between two gold rules, the sub-games' bar in indigo; the practice-menu games'
// bar carries rows of waves in deep vermilion instead.
void DrawBandRules(PixelCanvas& c, engine::Color band)
{
    // Fill covers the whole canvas, so it has to come before the rules and before the callers'
    // patterns.
    c.Fill(Sdl(band));
    c.FillRoundedRect(0, 3, InformationBarWidth, 3, 1, Sdl(Theme::Ochre));
    c.FillRoundedRect(0, InformationBarHeight - 6, InformationBarWidth, 3, 1, Sdl(Theme::Ochre));
}

void DrawInformationBar(PixelCanvas& c)
{
    DrawBandRules(c, Theme::Indigo);
    const float mid = InformationBarHeight / 2.0f;
    // Sixteen diamonds centred at 20, 60, ... 620; the half step of 20 at either end keeps the row
    // symmetrical.
    for (float x = 20; x < InformationBarWidth; x += 40) {
        c.FillPolygon({{x, mid - 15}, {x + 13, mid}, {x, mid + 15}, {x - 13, mid}}, Sdl(Theme::Paper, 0.85f));
        c.FillPolygon({{x, mid - 7}, {x + 6, mid}, {x, mid + 7}, {x - 6, mid}}, Sdl(Theme::Indigo));
    }
}

void DrawPracticeInformationBar(PixelCanvas& c)
{
    DrawBandRules(c, Theme::VermilionDeep);
    // The rings are centred 30 apart from x = 0 to 660, so the pattern runs off both ends of the
    // bar instead of stopping short.
    const float mid = InformationBarHeight / 2.0f;
    for (float x = 0; x <= InformationBarWidth + 30; x += 30)
        for (float r : {14.0f, 8.0f})
            c.StrokeEllipse({x, mid + 8}, r, r, 2.5f, Sdl(Theme::Paper, 0.85f));
}

// The background setting's tint by the number in the name; the plain paper without one.
engine::Color BackgroundTint(const std::string& name)
{
    const std::size_t digits = name.find_first_of("0123456789");
    if (digits == std::string::npos)
        return Theme::Paper;
    // Reading stops at the first character after the digits, so "bg_3b" gives 3. The remainder
    // keeps the index inside the table: a number equal to the count of tints comes back to the
    // first.
    const auto index = static_cast<std::size_t>(std::atoi(name.c_str() + digits));
    return Theme::BackgroundTints[index % Theme::BackgroundTints.size()];
}

// One table entry: words to look for, the drawing, the canvas size and the slice border. Height
// falls back to width, so square pictures leave it out.
struct SpriteRecipe {
    std::initializer_list<const char*> words;
    void (*draw)(PixelCanvas&);
    int width;
    float border;
    int height = width;
};

const std::array<SpriteRecipe, 12>& Recipes()
{
    // The order matters because the first fit wins: "information_bar" is also part of
    // "information_bar_practice", so the longer word must stand before it. The border of 30 on
    // buttons and panels encloses their rounded corners, of radius 18 and 16.
    static const std::array<SpriteRecipe, 12> recipes {{
        {{"information_bar_practice"}, DrawPracticeInformationBar, InformationBarWidth, 0, InformationBarHeight},
        {{"information_bar"}, DrawInformationBar, InformationBarWidth, 0, InformationBarHeight},
        {{"maru", "circle", "correct"}, DrawMaru, 128, 0},
        {{"sankaku", "triangle"}, DrawSankaku, 128, 0},
        {{"batsu", "batu", "cross", "wrong", "peke"}, DrawBatsu, 128, 0},
        {{"crown", "oukan"}, DrawCrown, 128, 0},
        {{"star", "hoshi"}, DrawStar, 128, 0},
        {{"lock", "key"}, DrawLock, 128, 0},
        {{"stamp", "hanko"}, DrawStamp, 128, 0},
        {{"submenu", "sub_menu"}, DrawSubMenu, 128, 0},
        {{"button", "btn"}, DrawButton, 96, 30},
        {{"panel", "frame", "window", "popup", "dialog", "cell"}, DrawPanel, 96, 30},
    }};
    return recipes;
}

} // namespace

void PlaceholderSprites::Install() { engine::SpriteLibrary::Shared().SetFallback(Draw); }

engine::SpritePtr PlaceholderSprites::Draw(const std::string& path)
{
    const std::string name = PlaceholderKey(path);
    for (const SpriteRecipe& recipe : Recipes()) {
        if (!Has(name, recipe.words))
            continue;
        PixelCanvas canvas(recipe.width, recipe.height);
        recipe.draw(canvas);
        const float b = recipe.border;
        return std::make_shared<engine::Sprite>(path, canvas.Release(), engine::SpriteBorder {b, b, b, b});
    }
    // Tried only after every recipe has failed, so "button_white" is still a button. A canvas of
    // 16 by 16 is enough for one flat colour, and "white" takes precedence over a number in the
    // name.
    if (Has(name, {"bg", "background", "default_", "white", "paper"})) {
        PixelCanvas canvas(16, 16);
        canvas.Fill(Sdl(Has(name, {"white"}) ? engine::Color::white() : BackgroundTint(name)));
        return std::make_shared<engine::Sprite>(path, canvas.Release());
    }
    return nullptr;
}

} // namespace game
