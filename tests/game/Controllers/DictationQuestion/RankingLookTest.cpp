// The score ranking and the name entry drawn headless at 640 x 1136: the ranking after a result
// with its newest row, the rename window over it, and the name entry screen with candidates and
// its mode panel open. With QUORRIN_LOOK_DIR set, the frames are also written there as PNG files.
#include "Controllers/DictationQuestion/NameEntry/NameEntryUIController.h"
#include "Controllers/DictationQuestion/NameEntry/NameEntryWindowController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingUIController.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Render/RenderDevice.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Theme/Theme.h"
#include "game/Controllers/DictationQuestion/RankingWorld.h"
#include "game/Support/FramePixels.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {
namespace {

using Frame = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Screen points count y from the bottom and surface rows count from the top, so in a frame 1136
// high y 0 is row 1135. Fractions are cut off, and the point must lie inside the surface.
SDL_Color PixelAtPoint(SDL_Surface* surface, engine::Vector2 point)
{
    return PixelAt(surface, static_cast<int>(point.x), surface->h - 1 - static_cast<int>(point.y));
}

// Adds a render device to the ranking fixture so that frames can be read back as pixels. The
// device is a member, so it exists before SetUp boots the game and is destroyed before the base
// class's world.
class RankingLookTest : public RankingWorld {
protected:
    enginetest::ScopedRenderDevice device {{640, 1136}};

    void SetUp() override
    {
        // A fatal failure here returns before the game boots and the test body is skipped;
        // TearDown still runs and clears the recogniser factory.
        ASSERT_TRUE(device);
        RankingWorld::SetUp();
    }
    void TearDown() override
    {
        RankingWorld::TearDown();
    }

    Frame Draw(const std::string& name)
    {
        // Frames are run before the pixels are read, so changes the caller has just made get into
        // the picture.
        world.Frames(2);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/" + name + ".png");
        // The caller owns the surface, which is released through SDL_FreeSurface when the Frame
        // goes. Callers check for null before sampling it.
        return Frame(device->ReadPixels(), SDL_FreeSurface);
    }

    // Fills the ranking and leaves the keys a finished total test would, so it has to run before
    // the slide to the ranking.
    void StoreTotalRanking()
    {
        struct Entry {
            int point;
            const char16_t* name;
            const char16_t* degree;
            const char16_t* finish;
        };
        // Points fall from row to row but finish times do not: the newest, 2026-12-26, belongs to
        // the 845 points in second place. One name begins with a character that takes two UTF-16
        // units.
        const Entry entries[] = {{912, u"山田花子", u"漢字博士", u"2026-12-20 21:14:00"},
            {845, u"漢字力太郎", u"漢字名人", u"2026-12-26 15:02:00"}, {733, u"鈴木一郎", u"漢字達人", u"2026-12-11 08:40:00"},
            {610, u"𠮟咤激励丸", u"漢字上級", u"2026-11-30 19:05:00"}, {455, u"たなかゆう", u"漢字中級", u"2026-11-02 12:30:00"}};
        for (const Entry& entry : entries) {
            // A new object for each entry, so that saved rows cannot share state if the service
            // keeps the pointer.
            auto row = std::make_shared<UserTotalQuestionResult>();
            row->SetPoint(entry.point);
            row->SetUserName(entry.name);
            row->SetDegree(entry.degree);
            row->SetFinishTimeString(entry.finish);
            Service().SaveUserTotalQuestionResult(row);
        }
        ApplicationMemoryStorageManager& memory = ApplicationMemoryStorageManager::Instance();
        memory.Save(Keys::Common::CATEGORY, Enums::Category::TotalQuestion);
        memory.Save(Keys::Common::IS_ENTRY_RANKING, true);
    }
};

// The slide to the result comes first, making it the scene the ranking is opened from.
TEST_F(RankingLookTest, RankingAfterAResultAndItsRenameWindow)
{
    SlideTo(Scenes::Type::WriteQuestionResult);
    StoreTotalRanking();
    SlideTo(Scenes::Type::ScoreRanking);
    auto* ui = engine::Object::FindObjectOfType<ScoreRankingUIController>();
    ASSERT_NE(ui, nullptr);
    const Frame ranking = Draw("score_ranking");
    ASSERT_NE(ranking, nullptr);
    const auto& first = *ui->listController->Cells()[0];
    EXPECT_TRUE(Near(PixelAtPoint(ranking.get(), engine::HeadlessEngine::ScreenCentre(first.gameObject())),
        engine::Color::white(), 8))
        << "the row card";
    // The icon is checked on both sides of the limit: first place has one, fourth place does not.
    EXPECT_TRUE(first.rankIcon->rankIconImage->gameObject().activeSelf());
    EXPECT_FALSE(ui->listController->Cells()[3]->rankIcon->rankIconImage->gameObject().activeSelf());

    // Index 1 is the row with the newest finish time, and tapping it opens the rename window.
    Tap(ui->listController->Cells()[1]->gameObject());
    world.Frames(2);
    auto* window = engine::Object::FindObjectOfType<NameEntryWindowController>();
    ASSERT_NE(window, nullptr);
    WriteOnPad(window->uiController->freeHand->gameObject());
    const Frame rename = Draw("score_ranking_rename");
    ASSERT_NE(rename, nullptr);
    // The stroke runs level through the pad's centre, so a sample 120 pixels above it meets the
    // bare board and not the writing.
    const engine::Vector2 pad = engine::HeadlessEngine::ScreenCentre(window->uiController->freeHand->gameObject());
    EXPECT_TRUE(Near(PixelAtPoint(rename.get(), pad + engine::Vector2(0, 120)), Theme::Ink)) << "the pad's board";
}

// Enters from the player settings and draws three states in turn: untouched, with candidates, and
// with the mode panel open.
TEST_F(RankingLookTest, NameEntryScreenWithCandidates)
{
    SlideTo(Scenes::Type::PlayerSetting);
    SlideTo(Scenes::Type::NameEntry);
    auto* editor = engine::Object::FindObjectOfType<NameEntryUIController>();
    ASSERT_NE(editor, nullptr);
    const Frame empty = Draw("name_entry");
    ASSERT_NE(empty, nullptr);
    *candidates = u"山川谷田岡崎村本";
    // The recogniser shares the text replaced just above, so the eight new candidates count even
    // though the factory was installed during SetUp.
    WriteOnPad(editor->freeHand->gameObject());
    // Called directly instead of tapped; with candidates present the button's caption is then
    // expected to read 次候補.
    editor->OnClickSpaceButton();
    const Frame written = Draw("name_entry_candidates");
    ASSERT_NE(written, nullptr);
    const engine::Vector2 pad = engine::HeadlessEngine::ScreenCentre(editor->freeHand->gameObject());
    EXPECT_TRUE(Near(PixelAtPoint(written.get(), pad + engine::Vector2(0, 150)), Theme::Ink)) << "the pad's board";
    EXPECT_EQ(editor->spaceButtonText->text(), u"次候補");

    Tap("RecgModeAllButton");
    const Frame modes = Draw("name_entry_modes");
    ASSERT_NE(modes, nullptr);
    // Sampled 50 pixels left of the key's centre, to compare the key's background and not what is
    // drawn in its middle.
    const engine::Vector2 symbol = engine::HeadlessEngine::ScreenCentre(*engine::GameObject::Find("RecgMode4"));
    EXPECT_TRUE(Near(PixelAtPoint(modes.get(), symbol + engine::Vector2(-50, 0)), Theme::PaperShade)) << "the mode key";
}

} // namespace
} // namespace game::test
