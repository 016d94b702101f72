/*
 * Checks the pictures and sounds that the game generates from a resource path, first straight from
 * the generators and then through the engine's shared libraries. A path picks its recipe by the
 * name at its end, and a name without a recipe gives null, which leaves the request to the engine.
 * Pictures are compared by size, border and single pixels in theme colours, sounds by their
 * length. The last test needs a game world to exist first, since creating it is what connects the
 * generators to the libraries.
 */
#include "Audio/SoundLibrary.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Graphic.h"
#include "UI/UISystem.h"
#include "Views/Placeholders/PlaceholderSounds.h"
#include "Views/Placeholders/PlaceholderSprites.h"
#include "Views/Theme/Theme.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game {
namespace {

// The sound names the game must have a recipe for. They are given without a folder, and the tests
// put the path in front.
constexpr const char* GameSoundKeys[] = {"se_botan", "se_kesu", "se_maru", "se_mistake", "se_pass", "se_seikai",
    "se_stamp", "se_toujyou", "jingle_normal", "jingle_perfect", "jingle_success"};

SDL_Color PixelAt(engine::Sprite& sprite, int x, int y)
{
    SDL_Surface* argb = sprite.ArgbSurface();
    // The pitch is the row length in bytes and may be more than the width needs, so it is divided
    // by the 4 bytes of a pixel to step down whole rows. The coordinates must lie inside the
    // sprite.
    const Uint32 value = static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
    SDL_Color color;
    SDL_GetRGBA(value, argb->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

// Only red, green and blue are compared, and they must match exactly, so sample points have to lie
// well inside an evenly coloured part. Alpha is not checked.
void ExpectPixel(engine::Sprite& sprite, int x, int y, engine::Color expected, const std::string& where)
{
    const SDL_Color pixel = PixelAt(sprite, x, y);
    const SDL_Color wanted = engine::Graphic::ToSdl(expected, 1);
    EXPECT_EQ(pixel.r, wanted.r) << where;
    EXPECT_EQ(pixel.g, wanted.g) << where;
    EXPECT_EQ(pixel.b, wanted.b) << where;
}

TEST(PlaceholderSpritesTest, RecipesGoByTheNameAndPaintInTheThemesColours)
{
    struct Case {
        const char* path;
        int size;
        float border;
    };
    // The folders differ on purpose and some names have capitals or extra words, as the recipe
    // goes by the name alone. Buttons and windows have a border of 30 in a picture of 96, which
    // leaves 36 in the middle to stretch.
    const Case cases[] = {{"Textures/Marks/maru", 128, 0}, {"Textures/UI/circle", 128, 0},
        {"Textures/Marks/Batsu", 128, 0}, {"Textures/hanko", 128, 0}, {"UI/btn_ok", 96, 30},
        {"Textures/UI/popup_window", 96, 30}, {"Textures/Backgrounds/bg_color_03", 16, 0}, {"Textures/white", 16, 0}};
    for (const Case& c : cases) {
        const engine::SpritePtr sprite = PlaceholderSprites::Draw(c.path);
        ASSERT_NE(sprite, nullptr) << c.path;
        EXPECT_EQ(sprite->name(), c.path);
        EXPECT_EQ(sprite->width(), c.size) << c.path;
        EXPECT_EQ(sprite->border().top, c.border) << c.path;
    }
    EXPECT_EQ(PlaceholderSprites::Draw("Textures/Unheard/of_thing"), nullptr); // left to the engine

    // Column 64 is the middle of the 128-wide picture and row 18 lies on the upper part of the
    // ring. The sprite is a temporary here and lives until the call has ended.
    ExpectPixel(*PlaceholderSprites::Draw("Textures/maru"), 64, 18, Theme::Vermilion, "the ring of maru");
    ExpectPixel(*PlaceholderSprites::Draw("bg_color_03"), 8, 8, Theme::BackgroundTints[3], "tint 3");
    // Numbers beyond the table of tints start over, so 13 gives the same tint as 3.
    ExpectPixel(*PlaceholderSprites::Draw("bg_color_13"), 8, 8, Theme::BackgroundTints[3], "tints repeat");
    ExpectPixel(*PlaceholderSprites::Draw("background"), 8, 8, Theme::Paper, "no number: the paper");

    // The sub-games' bar and the practice-menu games' bar: bands across the screen, apart by colour.
    for (const char* bar : {"Textures/InformationBar/kanji_game_information_bar",
             "Textures/InformationBar/kanji_game_information_bar_practice"}) {
        const engine::SpritePtr sprite = PlaceholderSprites::Draw(bar);
        ASSERT_NE(sprite, nullptr) << bar;
        EXPECT_EQ(sprite->width(), 640) << bar;
        EXPECT_EQ(sprite->height(), 52) << bar;
    }
    ExpectPixel(*PlaceholderSprites::Draw("kanji_game_information_bar"), 40, 12, Theme::Indigo, "the band");
    ExpectPixel(
        *PlaceholderSprites::Draw("kanji_game_information_bar_practice"), 40, 12, Theme::VermilionDeep, "the band");
}

TEST(PlaceholderSoundsTest, EveryGameSoundHasATuneOfItsOwnAndOtherKeysAreLeftToTheEngine)
{
    for (const char* key : GameSoundKeys) {
        const engine::AudioClipPtr clip = PlaceholderSounds::Synthesise(std::string("Sounds/SE/") + key);
        ASSERT_NE(clip, nullptr) << key;
        // The bounds keep a sound from being practically empty or from running on for two seconds
        // or more.
        EXPECT_GT(clip->length(), 0.05f) << key;
        EXPECT_LT(clip->length(), 2.0f) << key;
    }
    // The same jingle name is found under another folder as well, so the folder plays no part in
    // the choice.
    EXPECT_NEAR(PlaceholderSounds::Synthesise("Sounds/BGM/jingle_success")->length(), 1.13f, 0.01f);
    EXPECT_EQ(PlaceholderSounds::Synthesise("Sounds/SE/something_else"), nullptr);
}

TEST(PlaceholdersTest, InstallingTheGameGivesTheLibrariesItsPicturesAndSoundsAndTheScreenItsPaper)
{
    test::GameWorld world;
    EXPECT_EQ(engine::SpriteLibrary::Shared().Load("Textures/batsu")->width(), 128);
    std::set<float> lengths;
    for (const char* key : GameSoundKeys) { // each through its own recipe, none left to the neutral tone
        const std::string path = std::string("Sounds/SE/") + key;
        const float length = engine::SoundLibrary::Shared().Load(path)->length();
        // Equal lengths show that the library handed out the game's own tune for this key and not
        // a general tone.
        EXPECT_FLOAT_EQ(length, PlaceholderSounds::Synthesise(path)->length()) << key;
        lengths.insert(length);
    }
    // Some tunes may last equally long, so the eleven keys need not give eleven lengths; more than
    // six different ones rule out a single tone shared by all.
    EXPECT_GT(lengths.size(), 6u);
    EXPECT_NEAR(engine::SoundLibrary::Shared().Load("Sounds/SE/se_seikai")->length(), 0.49f, 0.01f);
    EXPECT_EQ(engine::UISystem::clearColor(), Theme::Paper);
}

} // namespace
} // namespace game
