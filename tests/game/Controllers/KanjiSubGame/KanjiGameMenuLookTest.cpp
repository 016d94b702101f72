// The sub-game menu drawn headless at 640 x 1136: open games with each badge (sub-menu, crown, star,
// stage text, "coming"), locked games after them, and the totals panel; then the list scrolled to
// its end. With QUORRIN_LOOK_DIR set, the frames are also written there as PNG files.
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Entities/User/KanjiGameTotalPlayRecord2.h"
#include "Entities/User/UserData2.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Render/RenderDevice.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "Services/KanjiSubGame/KanjiGameStartTable.h"
#include "UI/Image.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"
#include "UI/UISystem.h"
#include "Views/Theme/Theme.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"
#include "game/Support/FramePixels.h"

#include "Headless/HeadlessEngine.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Type = Enums::KanjiGameType;
using Frame = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Screen points count upwards from the bottom edge while surface rows count downwards from the
// top: in a frame 1136 high, y 0 is row 1135 and y 1135 is row 0. Fractions are cut off, and the
// point has to lie inside the frame.
SDL_Color PixelAtPoint(SDL_Surface* surface, engine::Vector2 point)
{
    return PixelAt(surface, static_cast<int>(point.x), surface->h - 1 - static_cast<int>(point.y));
}

// Opens the menu on one prepared player for each test, so that the frames show the same badges and
// totals every time.
class KanjiGameMenuLookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here skips the test body but not TearDown, which therefore has to cope with an
        // empty comingEntry and no game.
        ASSERT_TRUE(device);
        game = std::make_unique<SubGameMenus>();
        // Open: the tour, three-character idioms, cross-kanji, antonyms, idiom meanings, variety choice.
        SubGameMenus::Attain({1, 3, 5, 7, 9});
        auto records = ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>();
        auto totals = records->LoadGameTotalRecord();
        // 30 cleared stages give the crown; the 12 of the next line are short of that and show as
        // stage text.
        totals->gamePlayRecordData(static_cast<int>(Type::CrossKanjiQuiz))->highClearStageNo = 30;
        totals->gamePlayRecordData(static_cast<int>(Type::Antonym))->highClearStageNo = 12;
        totals->allGamesPlayCount = 128;
        // 86400 + 7200 + 180 + 4.5 seconds: one day, two hours and three minutes, with the
        // remaining seconds not shown.
        totals->allGamesPlayTime = 93784.5f;
        // The record is changed in place and has to be saved before OpenMenu, which fills the
        // cells and the totals panel.
        records->SaveTotalRecord(totals);
        auto player = UserDataManager::Instance().UserData();
        player->coin = 1250;
        player->mile = 560;
        for (Type type : {Type::AroundJapan, Type::ThreeCharacterIdiomWrite, Type::CrossKanjiQuiz, Type::Antonym})
            game->MakeAvailable(type);
        // Idiom meanings shows as not yet available, whether or not its game is in this build.
        if (const KanjiGameStartEntry* entry = KanjiGameStartTable::Find(Type::FourCharacterIdiomMean))
            comingEntry = *entry;
        // The table outlives this fixture, so the entry was copied first; TearDown registers the
        // copy again for the tests that follow.
        KanjiGameStartTable::Unregister(Type::FourCharacterIdiomMean);
        ASSERT_TRUE(game->OpenMenu());
    }
    void TearDown() override
    {
        if (comingEntry)
            KanjiGameStartTable::Register(Type::FourCharacterIdiomMean, *comingEntry);
        game.reset();
    }

    // Runs two frames so that the latest changes are drawn, then reads the picture back. The
    // returned pointer frees the surface and is null if the read failed, so callers check it
    // before taking pixels.
    Frame Draw(const std::string& name)
    {
        game->world.Frames(2);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/" + name + ".png");
        return Frame(device->ReadPixels(), SDL_FreeSurface);
    }
    engine::Vector2 CentreOf(const engine::Component& component) const
    {
        return engine::HeadlessEngine::ScreenCentre(component.gameObject());
    }

    // Declared before the game, so it is created first and destroyed last.
    enginetest::ScopedRenderDevice device {{640, 1136}};
    std::unique_ptr<SubGameMenus> game;
    // Stays empty when the game was not registered to begin with; TearDown then registers nothing.
    std::optional<KanjiGameStartEntry> comingEntry;
};

TEST_F(KanjiGameMenuLookTest, OpenAndLockedGamesWithTheirBadgesAndTheTotals)
{
    const Frame frame = Draw("kanji_game_menu");
    ASSERT_NE(frame, nullptr);
    const KanjiGameMenuController& menu = game->Menu();
    EXPECT_EQ(menu.textPlayTimeRecord->text(), u"1日2時間3分");
    const MenuButtonController& crown = *game->Cell(Type::CrossKanjiQuiz).MenuButtonController();
    EXPECT_TRUE(Near(PixelAtPoint(frame.get(), CentreOf(*crown.targetIconImage)), Theme::Ochre, 40)) << "the crown";
    const GameMenuListCellController& coming = game->Cell(Type::FourCharacterIdiomMean);
    ASSERT_TRUE(coming.comingBadge->activeSelf());
    const engine::Vector2 tag = engine::HeadlessEngine::ScreenCentre(*coming.comingBadge);
    EXPECT_TRUE(Near(PixelAtPoint(frame.get(), {tag.x - 40, tag.y}), Theme::Ochre, 40)) << "the coming tag";
    // This game is not among those opened in SetUp, so its cell must show the lock icon.
    const MenuButtonController& lock = *game->Cell(Type::FourCharacterIdiomWrite).MenuButtonController();
    EXPECT_TRUE(lock.targetIconImage->gameObject().activeInHierarchy());
}

TEST_F(KanjiGameMenuLookTest, ListScrolledToItsEnd)
{
    // 0 is the end of the list and 1 its top.
    game->Menu().menuScrollRect->SetVerticalNormalizedPosition(0);
    const Frame frame = Draw("kanji_game_menu_end");
    ASSERT_NE(frame, nullptr);
    const GameMenuListCellController& last = *game->Menu().menuCells.back();
    EXPECT_EQ(last.menuText->text(), u"難読漢字");
    const engine::Vector2 centre = engine::HeadlessEngine::ScreenCentre(last.gameObject());
    // The height counts from the bottom edge, so a row left below the view would give a small or
    // negative value.
    EXPECT_GT(centre.y, 16) << "the last row is inside the view";
}

} // namespace
} // namespace game::test
