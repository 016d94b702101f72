// The picture bar of the sub-game result and ranking screens, drawn headless for every sub-game: the
// sub-games' band, and the practice-menu band for the tour of Japan and the two idiom-writing games.
// With QUORRIN_LOOK_DIR set, each screen is also written there as a PNG file.
#include "Controllers/KanjiSubGame/Menu/KanjiGameInformationBarController.h"
#include "Entities/User/UserData2.h"
#include "UI/Image.h"
#include "Views/Theme/Theme.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"
#include "game/Controllers/KanjiSubGame/SubGameWorld.h"
#include "game/Support/FramePixels.h"
#include "game/Support/LookDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::test {
namespace {
using Frame = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class KanjiGameInformationBarTest : public SubGameWorld {
protected:
    // No interstitial over the ranking and no achievement popup over the result.
    void SetUp() override
    {
        SubGameWorld::SetUp();
        Player().SetAdHideLimitTime(DateTime::Now().AddDays(1));
        SubGameMenus::Attain({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
            25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41});
    }

    // Plays the type's stage to the result (under the test game's binding), then leaves for its ranking.
    void PlayAs(Type type)
    {
        KanjiGameResultBindings::Unregister(gameType);
        gameType = type;
        KanjiGameResultBindings::Register(gameType, [] { return std::make_unique<TestGameBinding>(); });
        FinishStage(Stage(1, 5));
    }
    static KanjiGameInformationBarController& Bar()
    {
        auto* bar = engine::Object::FindObjectOfType<KanjiGameInformationBarController>();
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    // The band's colour between two of its figures, at the bar's upper left.
    SDL_Color BandPixel(const std::string& name)
    {
        world.Frames(2);
        device.Look(name);
        const Frame frame(device.device->ReadPixels(), SDL_FreeSurface);
        EXPECT_NE(frame, nullptr);
        return frame ? PixelAt(frame.get(), 40, 96 + 12) : SDL_Color {};
    }
    void ExpectBar(Type type, const std::string& screen)
    {
        const bool practice = type == Type::AroundJapan || type == Type::FourCharacterIdiomWrite ||
            type == Type::ThreeCharacterIdiomWrite;
        const KanjiGameInformationBarController& bar = Bar();
        EXPECT_EQ(bar.image->sprite() == bar.subGameSprite, practice) << screen << " " << static_cast<int>(type);
        const std::string name = screen + "_" + std::to_string(static_cast<int>(type));
        EXPECT_TRUE(Near(BandPixel(name), practice ? Theme::VermilionDeep : Theme::Indigo, 30)) << name;
    }

    LookDevice device;
};

TEST_F(KanjiGameInformationBarTest, EverySubGameShowsItsBarOnTheResultAndTheRanking)
{
    for (int value = 0; value < static_cast<int>(Type::Max); ++value) {
        const Type type = static_cast<Type>(value);
        PlayAs(type);
        ExpectBar(type, "result_information_bar");
        if (type == Type::AroundJapan)
            Memory().Save(Keys::AroundJapan::CATEGORY, Enums::AroundJapanCategory::Charange);
        Tap("ExitButton");
        ASSERT_TRUE(world.Settle());
        world.Frames(2);
        ASSERT_TRUE(world.Transitions().isActiveScene(Scenes::Type::KanjiGameRanking)) << value;
        ExpectBar(type, "ranking_information_bar");
    }
}

} // namespace
} // namespace game::test
