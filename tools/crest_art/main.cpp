// Draws the family crests of the crest quiz and writes their question list:
//   crest_art <resource folder>      e.g. crest_art game/Resources
// writes Textures/Question/FamilyCrest/kamon_NN.png (NN = index + 1) and Json/FamilyCrest/family_crest_question.json,
// so that a crest's picture and its question always share one index.
#include "Figures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 320;
// 150.4 pixels, which leaves a margin of 9.6 pixels between the unit circle and each edge of the
// picture.
constexpr float kScale = kSize * 0.47f; // unit radius in pixels
constexpr SDL_Color kInk {28, 26, 30, 255};

// One row of the crest table. The text pointers are not owned, so they must outlive the entry;
// string literals do.
struct CrestEntry {
    const char* name;
    const char* reading;
    const char* type; // the crest family, shown after the name
    crest::Shape shape;
};

// The position in this list is the crest's identity: it gives both the picture's number and the
// question's crestIndex. Inserting, removing or moving a row renumbers the crests after it, so
// pictures and questions have to be written again together.
std::vector<CrestEntry> Crests()
{
    using namespace crest;
    return {
        {"三つ巴", "みつどもえ", "巴紋", Tomoe(3)},
        {"二つ巴", "ふたつどもえ", "巴紋", Tomoe(2)},
        {"九曜", "くよう", "星紋", Stars(8, 0.25f, 0.3f, 0.7f)},
        {"七曜", "しちよう", "星紋", Stars(6, 0.29f, 0.3f, 0.66f)},
        {"丸に三つ星", "まるにみつぼし", "星紋", InRing(ThreeStars())},
        {"丸に一つ引", "まるにひとつひき", "引両紋", OuterRing() | Bars(1)},
        {"丸に二つ引", "まるにふたつひき", "引両紋", OuterRing() | Bars(2)},
        {"丸に三つ引", "まるにみつひき", "引両紋", OuterRing() | Bars(3)},
        {"四つ目結", "よつめゆい", "目結紋", SquareEyes(true)},
        {"平四つ目", "ひらよつめ", "目結紋", SquareEyes(false)},
        {"丸に平四つ目", "まるにひらよつめ", "目結紋", InRing(SquareEyes(false))},
        {"花菱", "はなびし", "菱紋", FlowerRhombus()},
        {"丸に花菱", "まるにはなびし", "菱紋", InRing(FlowerRhombus())},
        {"武田菱", "たけだびし", "菱紋", SplitRhombus()},
        {"松皮菱", "まつかわびし", "菱紋", PineBarkRhombus()},
        {"亀甲", "きっこう", "亀甲紋", TortoiseShell()},
        {"三つ盛亀甲", "みつもりきっこう", "亀甲紋", ThreeTortoiseShells()},
        {"梅鉢", "うめばち", "梅紋", PlumBowl()},
        {"丸に梅鉢", "まるにうめばち", "梅紋", InRing(PlumBowl())},
        {"桔梗", "ききょう", "桔梗紋", Bellflower()},
        {"丸に十字", "まるにじゅうじ", "十字紋", OuterRing() | Cross()},
        {"輪違い", "わちがい", "輪違い紋", LinkedRings()},
        {"七宝", "しっぽう", "七宝紋", Shippo()},
        {"籠目", "かごめ", "籠目紋", BasketWeave()},
        {"蛇の目", "じゃのめ", "蛇の目紋", SnakeEye()},
        {"三つ鱗", "みつうろこ", "鱗紋", Scales()},
        {"丸に三つ鱗", "まるにみつうろこ", "鱗紋", InRing(Scales().Shifted({0, 0.08f}))},
        {"源氏車", "げんじぐるま", "車紋", CartWheel()},
        {"矢車", "やぐるま", "車紋", ArrowWheel()},
        {"十六菊", "じゅうろくぎく", "菊紋", Chrysanthemum(16)},
        {"井桁", "いげた", "井桁紋", WellFrame(true)},
        {"井筒", "いづつ", "井筒紋", WellFrame(false)},
        {"丸に井桁", "まるにいげた", "井桁紋", InRing(WellFrame(true).Scaled(0.9f))},
    };
}

// Samples the shape once per pixel and turns the distance into alpha, which smooths the edges
// without supersampling. The caller owns the returned surface and must free it; null means that
// SDL could not create it.
SDL_Surface* Render(const crest::Shape& shape)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
        return nullptr;
    for (int y = 0; y < kSize; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond kSize * 4 bytes.
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kSize; ++x) {
            // The half pixel moves the sample to the pixel's centre, which keeps the picture
            // symmetric: x = 0 gives -159.5 / 150.4, about -1.06, and x = 319 gives the same value
            // with a plus sign.
            const crest::Vec p {(static_cast<float>(x) + 0.5f - kSize / 2.0f) / kScale,
                (static_cast<float>(y) + 0.5f - kSize / 2.0f) / kScale};
            // The distance is scaled to pixels, so the edge fades over one pixel: half a pixel
            // inside gives 1, on the outline 0.5 and half a pixel outside 0. This holds only while
            // shapes return distances in unit-square lengths.
            const float coverage = std::clamp(0.5f - shape(p) * kScale, 0.0f, 1.0f);
            Uint8* px = row + x * 4;
            // The ink colour is written even where alpha is 0, so filtering the picture later
            // blends in no other colour at the edges. RGBA32 fixes this byte order on every
            // platform.
            px[0] = kInk.r;
            px[1] = kInk.g;
            px[2] = kInk.b;
            px[3] = static_cast<Uint8>(coverage * 255 + 0.5f);
        }
    }
    return surface;
}

// The first crest becomes "[(三つ巴):{みつどもえ}]" with type "（巴紋）" and crestIndex 0. The index counts
// from zero while the picture names count from one, so index 0 belongs to kamon_01.png.
nlohmann::ordered_json Question(const CrestEntry& entry, int index)
{
    return {{"question", std::string("[(") + entry.name + "):{" + entry.reading + "}]"},
        {"crestType", std::string("（") + entry.type + "）"}, {"crestIndex", index}};
}

bool WritePicture(const CrestEntry& entry, const std::filesystem::path& file)
{
    SDL_Surface* surface = Render(entry.shape);
    // The null test must come first, because it keeps IMG_SavePNG from being called without a
    // surface. SDL_FreeSurface accepts null, so both outcomes share one exit path.
    const bool ok = surface != nullptr && IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok)
        std::fprintf(stderr, "crest_art: cannot write %s: %s\n", file.string().c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: crest_art <resource folder>\n");
        return 2;
    }
    const std::filesystem::path resources = argv[1];
    const std::filesystem::path pictures = resources / "Textures/Question/FamilyCrest";
    const std::filesystem::path questions = resources / "Json/FamilyCrest/family_crest_question.json";
    std::filesystem::create_directories(pictures);
    std::filesystem::create_directories(questions.parent_path());

    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    bool ok = true;
    const std::vector<CrestEntry> crests = Crests();
    for (int i = 0; i < static_cast<int>(crests.size()); ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "kamon_%02d.png", i + 1);
        // WritePicture stands left of && so that a failed picture does not stop the later ones
        // from being tried; ok still remembers the failure.
        ok = WritePicture(crests[static_cast<size_t>(i)], pictures / file) && ok;
        list.push_back(Question(crests[static_cast<size_t>(i)], i));
    }
    std::ofstream out(questions, std::ios::binary);
    out << nlohmann::ordered_json {{"familyCrestQuestions", list}}.dump(2, ' ', false) << '\n';
    std::printf("%zu crests\n", crests.size());
    return ok && out ? 0 : 1;
}
