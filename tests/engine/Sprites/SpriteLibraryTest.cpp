/*
 * Checks where the shared sprite library takes a picture from: first a file, then the fallback
 * function, and last a built-in picture for what is missing. Sizes tell the sources apart: the
 * file is 3 by 2, drawn sprites are 7 by 5, and the missing picture is 96 wide. The library and
 * Resources outlive each test, so the fixture clears the fallback and resets the root around it.
 */
#include "Sprites/SpriteLibrary.h"
#include "Resources/Resources.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace engine;

namespace {

// A resource folder of its own with one small picture, and a library without a fallback.
class SpriteLibraryTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(root / "Textures");
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
        // IMG_SavePNG returns 0 on success.
        ASSERT_EQ(IMG_SavePNG(picture, (root / "Textures" / "maru.png").string().c_str()), 0);
        SDL_FreeSurface(picture);
        Resources::SetRoot(root);
        library.SetFallback(nullptr);
    }
    void TearDown() override
    {
        // A fallback may refer to a test's local variables, as the first one does, and must not
        // stay set after that test.
        library.SetFallback(nullptr);
        Resources::Reset();
        std::filesystem::remove_all(root);
    }

    // The process id keeps runs at the same time apart; tests within one process use the same path
    // in turn, which works because each removes it.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("quorrin-sprites-" + std::to_string(::getpid()));
    SpriteLibrary& library = SpriteLibrary::Shared();
};

TEST_F(SpriteLibraryTest, AFileBeatsTheFallbackAndTheMissingPictureTakesWhatNeitherServes)
{
    int asked = 0;
    library.SetFallback([&](const std::string& path) -> SpritePtr {
        ++asked;
        // Serves only paths that contain "drawn" and answers null for the others, which hands them
        // on to the missing picture.
        if (path.find("drawn") == std::string::npos)
            return nullptr;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32);
        return std::make_shared<Sprite>(path, surface);
    });
    EXPECT_EQ(library.Load("Textures/maru")->width(), 3); // the file
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(library.Load("Textures/drawn")->width(), 7); // the fallback's
    EXPECT_EQ(library.Load("Textures/drawn").get(), library.Load("Textures/drawn").get()); // drawn once
    // Three loads of the same path asked the fallback once, so its sprite is kept.
    EXPECT_EQ(asked, 1);

    testing::internal::CaptureStderr();
    const SpritePtr missing = library.Load("Textures/batsu");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no sprite at Resources/Textures/batsu"), std::string::npos);
    EXPECT_EQ(missing->width(), 96);
    EXPECT_EQ(missing->border().left, 24); // sliced, so it fills any box
    EXPECT_EQ(library.Load("../escape")->width(), 96); // never outside the folder
}

TEST_F(SpriteLibraryTest, WithoutAFallbackEveryPathWithoutAFileIsTheNeutralMissingPicture)
{
    testing::internal::CaptureStderr();
    const SpritePtr maruLike = library.Load("Textures/Marks/batsu");
    const SpritePtr panelLike = library.Load("UI/popup_window");
    // Ends the capture and drops the messages; only the pictures matter here.
    testing::internal::GetCapturedStderr();
    for (const SpritePtr& sprite : {maruLike, panelLike}) {
        ASSERT_EQ(sprite->width(), 96);
        SDL_Surface* argb = sprite->ArgbSurface();
        // The pitch counts bytes and a pixel has four, so this is row 48, column 20. With rows of
        // 384 bytes the index is 48 * 96 + 20 = 4628.
        const Uint32 centre = static_cast<const Uint32*>(argb->pixels)[48 * argb->pitch / 4 + 20];
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(centre, argb->format, &r, &g, &b);
        EXPECT_EQ(r, g) << "grey, no colour of any game";
        EXPECT_EQ(g, b);
    }
}

TEST_F(SpriteLibraryTest, ADamagedFileIsLoggedAndServedLikeAMissingOne)
{
    {
        // The inner block closes the stream, so the text is on disk before the library reads it.
        std::ofstream broken(root / "Textures" / "broken.png");
        broken << "not a picture";
    }
    library.SetFallback([](const std::string& path) -> SpritePtr {
        return std::make_shared<Sprite>(path, SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32));
    });
    testing::internal::CaptureStderr();
    // The file exists but cannot be decoded, so the fallback is asked as if there were none.
    EXPECT_EQ(library.Load("Textures/broken")->width(), 7);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read"), std::string::npos);
    EXPECT_EQ(library.Load("Textures/maru")->width(), 3);
    // Both sprites were used only as temporaries, so nothing holds them any more.
    EXPECT_EQ(library.UnloadUnused(), 1); // the drawn one; the file went from Resources
    EXPECT_EQ(Resources::cachedCount(), 0u);
}

} // namespace
