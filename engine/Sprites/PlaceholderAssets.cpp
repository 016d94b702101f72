/*
 * Draws placeholder sprites and synthesises placeholder sounds, choosing each by the asset's name.
 * Both public paths first reduce the path to a lower-case base name. A sprite goes to the first
 * recipe with a word found in that name, then to a flat background, then to a crossed box. A sound
 * is mixed from notes and noise in a float buffer and converted to 16-bit samples at the end.
 */
#include "Sprites/PlaceholderAssets.h"

#include "Render/PixelCanvas.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// "UI/Btn_Maru" becomes "btn_maru". The lambda takes unsigned char because tolower is undefined
// for negative values.
std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::transform(
        name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Matches anywhere in the name, so "monkey" contains "key".
bool Has(const std::string& name, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return name.find(w) != std::string::npos; });
}

SDL_Color WithAlpha(SDL_Color c, Uint8 a)
{
    c.a = a;
    return c;
}

void DrawMaru(PixelCanvas& c) { c.StrokeEllipse({64, 64}, 46, 46, 14, PlaceholderAssets::Vermilion); }

void DrawSankaku(PixelCanvas& c)
{
    c.StrokePolyline({{64, 18}, {112, 104}, {16, 104}}, 13, true, PlaceholderAssets::Ochre);
}

void DrawBatsu(PixelCanvas& c)
{
    c.StrokePolyline({{26, 26}, {102, 102}}, 14, false, PlaceholderAssets::Indigo);
    c.StrokePolyline({{102, 26}, {26, 102}}, 14, false, PlaceholderAssets::Indigo);
}

// Ten points, 36 degrees apart, alternate between the two radii. For centre (64, 68) and radii 56
// and 23, the first is (64, 12) and the second about (77.5, 49.4).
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

void DrawStar(PixelCanvas& c) { c.FillPolygon(StarPoints({64, 68}, 56, 23), PlaceholderAssets::Ochre); }

void DrawCrown(PixelCanvas& c)
{
    c.FillPolygon({{16, 98}, {12, 38}, {40, 66}, {64, 26}, {88, 66}, {116, 38}, {112, 98}}, PlaceholderAssets::Ochre);
    // The band starts at y 96, above the polygon's lower edge at 98, so no gap shows between them.
    c.FillRoundedRect(14, 96, 100, 16, 4, PlaceholderAssets::Ochre);
    // One ball for each peak, centred 2 above its tip.
    for (Point2 p : {Point2 {12, 36}, Point2 {64, 24}, Point2 {116, 36}})
        c.FillEllipse(p, 8, 8, PlaceholderAssets::Ochre);
    c.FillEllipse({64, 82}, 7, 7, PlaceholderAssets::Vermilion);
}

void DrawLock(PixelCanvas& c)
{
    std::vector<Point2> shackle;
    for (int i = 0; i <= 24; ++i) {
        // The angle runs from Pi to 2 Pi, taking the arc from (36, 56) over (64, 28) to (92, 56).
        const float angle = Pi + Pi * static_cast<float>(i) / 24;
        shackle.push_back({64 + 28 * std::cos(angle), 56 + 28 * std::sin(angle)});
    }
    // Straight legs carry both ends down to y 64, below the top of the body at 58. The body is
    // drawn afterwards and covers them.
    shackle.insert(shackle.begin(), Point2 {36, 64});
    shackle.push_back({92, 64});
    c.StrokePolyline(shackle, 12, false, PlaceholderAssets::InkSoft);
    c.FillRoundedRect(22, 58, 84, 60, 10, PlaceholderAssets::Ink);
    c.FillEllipse({64, 82}, 9, 9, PlaceholderAssets::Paper);
    c.FillRoundedRect(60, 84, 8, 20, 3, PlaceholderAssets::Paper);
}

void DrawStamp(PixelCanvas& c)
{
    c.StrokeEllipse({64, 64}, 56, 56, 7, PlaceholderAssets::Vermilion);
    c.StrokeEllipse({64, 64}, 45, 45, 3, PlaceholderAssets::Vermilion);
}

void DrawButton(PixelCanvas& c)
{
    // The shade reaches y 94 and the face drawn over it ends at 90, which leaves a strip of 4 as
    // the lower edge.
    c.FillRoundedRect(2, 4, 92, 90, 18, PlaceholderAssets::PaperShade);
    c.FillRoundedRect(2, 2, 92, 88, 18, SDL_Color {255, 255, 255, 255});
    c.StrokeRoundedRect(3, 3, 90, 86, 17, 2.5f, PlaceholderAssets::InkSoft);
}

void DrawPanel(PixelCanvas& c)
{
    c.FillRoundedRect(1, 1, 94, 94, 16, SDL_Color {255, 255, 255, 255});
    c.StrokeRoundedRect(2, 2, 92, 92, 15, 2, PlaceholderAssets::PaperShade);
}

void DrawUnknown(PixelCanvas& c)
{
    c.FillRoundedRect(1, 1, 94, 94, 12, PlaceholderAssets::PaperShade);
    c.StrokeRoundedRect(3, 3, 90, 90, 10, 3, PlaceholderAssets::InkSoft);
    c.StrokePolyline({{30, 30}, {66, 66}}, 3, false, WithAlpha(PlaceholderAssets::InkSoft, 160));
    c.StrokePolyline({{66, 30}, {30, 66}}, 3, false, WithAlpha(PlaceholderAssets::InkSoft, 160));
}

// Ten quiet paper tints for the background setting, then the plain paper.
SDL_Color BackgroundTint(const std::string& name)
{
    static constexpr std::array<SDL_Color, 10> tints {{
        {247, 243, 234, 255},
        {238, 243, 236, 255},
        {236, 240, 246, 255},
        {246, 238, 236, 255},
        {243, 239, 228, 255},
        {240, 236, 245, 255},
        {234, 242, 242, 255},
        {248, 241, 228, 255},
        {236, 236, 232, 255},
        {245, 235, 240, 255},
    }};
    const size_t digits = name.find_first_of("0123456789");
    if (digits == std::string::npos)
        return PlaceholderAssets::Paper;
    // Reads the first run of digits: "bg_12" gives 12 % 10 = 2, the third tint, and "bg3_07" gives
    // 3.
    return tints[static_cast<size_t>(std::atoi(name.c_str() + digits)) % tints.size()];
}

// The canvas is a square of side size, and the one border value is used for all four sides. The
// draw functions use fixed coordinates, so size must fit the function.
struct SpriteRecipe {
    std::initializer_list<const char*> words;
    void (*draw)(PixelCanvas&);
    int size;
    float border;
};

const std::array<SpriteRecipe, 9>& Recipes()
{
    // Order matters, as the first match wins: "btn_maru" gets the circle, because that entry
    // stands before the button.
    static const std::array<SpriteRecipe, 9> recipes {{
        {{"maru", "circle", "correct"}, DrawMaru, 128, 0},
        {{"sankaku", "triangle"}, DrawSankaku, 128, 0},
        {{"batsu", "batu", "cross", "wrong", "peke"}, DrawBatsu, 128, 0},
        {{"crown", "oukan"}, DrawCrown, 128, 0},
        {{"star", "hoshi"}, DrawStar, 128, 0},
        {{"lock", "key"}, DrawLock, 128, 0},
        {{"stamp", "hanko"}, DrawStamp, 128, 0},
        {{"button", "btn"}, DrawButton, 96, 30},
        {{"panel", "frame", "window", "popup", "dialog", "cell"}, DrawPanel, 96, 30},
    }};
    return recipes;
}

} // namespace

bool PlaceholderAssets::KnowsSprite(const std::string& path)
{
    const std::string name = BaseName(path);
    // These words must match the list in DrawSprite, or the two would disagree about which names
    // are known.
    if (Has(name, {"bg", "background", "default_", "white", "paper"}))
        return true;
    return std::any_of(Recipes().begin(), Recipes().end(), [&](const SpriteRecipe& r) { return Has(name, r.words); });
}

SDL_Surface* PlaceholderAssets::DrawSprite(const std::string& path, float border[4])
{
    const std::string name = BaseName(path);
    // border must point to four floats. They are zeroed first, and the flat backgrounds leave them
    // so.
    std::fill(border, border + 4, 0.0f);
    for (const SpriteRecipe& recipe : Recipes()) {
        if (!Has(name, recipe.words))
            continue;
        PixelCanvas canvas(recipe.size, recipe.size);
        recipe.draw(canvas);
        std::fill(border, border + 4, recipe.border);
        return canvas.Release();
    }
    // Reached only when no recipe matched, so "bg_frame" is drawn as a panel. "white" takes
    // precedence over a number in the name.
    if (Has(name, {"bg", "background", "default_", "white", "paper"})) {
        PixelCanvas canvas(16, 16);
        canvas.Fill(Has(name, {"white"}) ? SDL_Color {255, 255, 255, 255} : BackgroundTint(name));
        return canvas.Release();
    }
    // An unknown name still gets a picture, though KnowsSprite returns false for it.
    PixelCanvas canvas(96, 96);
    DrawUnknown(canvas);
    std::fill(border, border + 4, 24.0f);
    return canvas.Release();
}

namespace {

struct Note {
    float startHz;
    float endHz;
    float seconds;
    float gain;
};

// A soft sine with a quick attack and an exponential fade, gliding from start to end pitch.
void AddNote(std::vector<float>& out, size_t at, const Note& note, float harmonics = 0.25f)
{
    const size_t count = static_cast<size_t>(note.seconds * PlaceholderAssets::SampleRate);
    // The buffer only grows and samples are added to it, so notes may overlap.
    if (out.size() < at + count)
        out.resize(at + count, 0.0f);
    float phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float hz = note.startHz + (note.endHz - note.startHz) * t;
        // Phase is summed step by step, so the wave stays continuous while the pitch glides.
        phase += 2 * Pi * hz / PlaceholderAssets::SampleRate;
        // A linear rise over the first 4 ms avoids a click at the start.
        const float attack = std::min(1.0f, static_cast<float>(i) / (0.004f * PlaceholderAssets::SampleRate));
        // The exponential alone would still be at about 0.018 at the end; the cubic factor brings
        // it down to nearly zero.
        const float envelope = attack * std::exp(-4.0f * t) * (1.0f - t * t * t);
        out[at + i] += note.gain * envelope * (std::sin(phase) + harmonics * std::sin(2 * phase));
    }
}

void AddNoise(std::vector<float>& out, size_t at, float seconds, float gain)
{
    const size_t count = static_cast<size_t>(seconds * PlaceholderAssets::SampleRate);
    if (out.size() < at + count)
        out.resize(at + count, 0.0f);
    // A fixed seed makes the noise the same on every call.
    unsigned state = 12345;
    float smooth = 0;
    for (size_t i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        // Maps 16 bits of the state to the range from -1 to just under 1: 0 gives -1 and 32768
        // gives 0.
        const float white = static_cast<float>((state >> 9) & 0xFFFF) / 32768.0f - 1.0f;
        // A simple low-pass: each sample moves a quarter of the way to the new value, which dulls
        // the hiss.
        smooth += 0.25f * (white - smooth);
        out[at + i] += gain * smooth * std::exp(-10.0f * static_cast<float>(i) / static_cast<float>(count));
    }
}

size_t At(float seconds) { return static_cast<size_t>(seconds * PlaceholderAssets::SampleRate); }

// Starts a note every step seconds, so a step shorter than length overlaps them and a step of 0
// sounds a chord. Two notes with step 0.07 and length 0.30 last 0.37 seconds in all.
void Arpeggio(std::vector<float>& out, std::initializer_list<float> notes, float step, float length, float gain)
{
    float t = 0;
    for (float hz : notes) {
        AddNote(out, At(t), {hz, hz, length, gain});
        t += step;
    }
}

} // namespace

std::vector<std::int16_t> PlaceholderAssets::SynthesiseTone(const std::string& key)
{
    const std::string name = BaseName(key);
    std::vector<float> mix;
    // Unlike sprites, sounds need the exact base name: "SE/SE_Maru" matches se_maru, but
    // "se_maru2" falls through to the plain 740 Hz beep.
    if (name == "se_botan")
        AddNote(mix, 0, {990, 1320, 0.09f, 0.5f});
    else if (name == "se_kesu")
        AddNoise(mix, 0, 0.18f, 0.35f);
    else if (name == "se_maru")
        Arpeggio(mix, {1046.5f, 1568.0f}, 0.07f, 0.30f, 0.35f);
    else if (name == "se_mistake")
        Arpeggio(mix, {220.0f, 185.0f}, 0.12f, 0.22f, 0.45f);
    else if (name == "se_pass")
        AddNote(mix, 0, {660, 520, 0.16f, 0.4f});
    else if (name == "se_seikai")
        Arpeggio(mix, {784.0f, 1046.5f, 1318.5f}, 0.07f, 0.35f, 0.3f);
    else if (name == "se_stamp") {
        AddNote(mix, 0, {150, 90, 0.16f, 0.7f}, 0.1f);
        AddNoise(mix, 0, 0.08f, 0.4f);
    } else if (name == "se_toujyou")
        AddNote(mix, 0, {520, 880, 0.14f, 0.35f});
    else if (name == "jingle_normal")
        Arpeggio(mix, {523.3f, 659.3f, 784.0f, 1046.5f}, 0.12f, 0.5f, 0.28f);
    else if (name == "jingle_perfect") {
        Arpeggio(mix, {523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f}, 0.1f, 0.5f, 0.25f);
        // A chord under the run; the last run note starts at 0.4 and lasts 0.5, so both end at 0.9
        // seconds.
        Arpeggio(mix, {1046.5f, 1318.5f, 1568.0f}, 0.0f, 0.9f, 0.15f);
    } else if (name == "jingle_success") {
        Arpeggio(mix, {587.3f, 740.0f, 880.0f}, 0.11f, 0.4f, 0.3f);
        // Arpeggio starts at time 0, so the closing chord is built in its own buffer and added at
        // 0.33 seconds, one step after the third note begins.
        std::vector<float> chord;
        Arpeggio(chord, {587.3f, 740.0f, 880.0f, 1174.7f}, 0.0f, 0.8f, 0.18f);
        const size_t offset = At(0.33f);
        // Taking the larger size keeps the run's tail if it is the longer part.
        mix.resize(std::max(mix.size(), offset + chord.size()), 0.0f);
        for (size_t i = 0; i < chord.size(); ++i)
            mix[offset + i] += chord[i];
    } else
        AddNote(mix, 0, {740, 740, 0.1f, 0.35f});

    std::vector<std::int16_t> samples(mix.size());
    // Overlapping notes can pass 1, so values are clamped before the cast, which is undefined
    // outside the 16-bit range. A value of 0.5 becomes 15000, and full scale stays below 32767.
    std::transform(mix.begin(), mix.end(), samples.begin(),
        [](float v) { return static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 30000.0f); });
    return samples;
}

} // namespace engine
