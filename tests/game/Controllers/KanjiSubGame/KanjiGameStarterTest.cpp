// The start and resume hand-over from the sub-game menu: a fresh start, the resume prompt whose
// closing deletes the suspend file before the button's own handler, OK onto the game's scene or the
// result screen, cancel, a play state naming another scene, the three moments of writing the game
// type, practice menus and games that are not in this build.
#include "AnalyticsClient.h"
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/KanjiSubGame/KanjiGameStarter.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Scene/SceneManager.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"
#include "game/Support/TestScreen.h"

#include "Scenes/AntonymQuestionScene.h"
#include "Scenes/CrossKanjiQuestionScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Scene = Scenes::Type;
using Type = Enums::KanjiGameType;
using Write = KanjiGameStartEntry::SelectedTypeWrite;

ApplicationMemoryStorageManager& Store() { return ApplicationMemoryStorageManager::Instance(); }

// Keeps "nothing stored" apart from any stored type, which a default value would hide.
std::optional<Type> StoredType()
{
    const auto stored = Store().Load<Type>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE);
    return stored.IsDefined() ? std::optional<Type>(stored.Get()) : std::nullopt;
}

// A test plugs a game into the menu with the fake suspend file and presses its cell. It then reads
// three traces: the file's journal of deletes, starts and resumes in their order, the memory
// storage, and the analytics events written to a file.
class KanjiGameStarterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SubGameMenus::AttainEveryRelease();
        // Lines left by an earlier run would be counted as events of this test.
        std::filesystem::remove(events.File());
        AnalyticsUtility::SetClient(&events);
    }
    // The client is a member of the fixture and is destroyed after TearDown, so the global pointer
    // to it has to be cleared here.
    void TearDown() override { AnalyticsUtility::SetClient(nullptr); }

    // Opens the menu and presses the game's cell.
    void PressCell(Type type)
    {
        ASSERT_TRUE(game.OpenMenu());
        // Deleted after the menu has opened and just before the press, so that a type found later
        // was written by the press or by what followed it.
        Store().Delete(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE);
        game.Cell(type).MenuButtonController()->button->Press();
        game.world.Frames(1);
    }
    std::vector<std::string> GameStartEvents() const
    {
        // Reads the whole file, one JSON object to a line, so the result holds the starts of all
        // rounds of a test so far.
        std::vector<std::string> found;
        std::ifstream in(events.File());
        for (std::string line; std::getline(in, line);) {
            const auto event = nlohmann::json::parse(line);
            // Parsing and dumping the event again gives a compact form, so a test can search for a
            // key and its value whatever the spacing in the file.
            if (event["event"] == "game_start")
                found.push_back(event.dump());
        }
        return found;
    }

    // Declared before the analytics client, whose file path is built from this world's data
    // folder; members are initialised in the order of declaration.
    SubGameMenus game;
    platform::AnalyticsClient events {game.world.dataFolder.path / "events.jsonl"};
    FakeSuspendFile file;
};

TEST_F(KanjiGameStarterTest, WithoutASuspendFileTheGameStartsFreshAndReportsIt)
{
    game.PlugIn(Type::FourCharacterIdiomMean, Scene::FourCharacterIdiomMeanQuestion, file);
    PressCell(Type::FourCharacterIdiomMean);
    EXPECT_EQ(game.Prompt(), nullptr);
    ASSERT_TRUE(game.world.Settle());
    EXPECT_TRUE(GameWorld::IsLoaded(Scene::FourCharacterIdiomMeanQuestion));
    // Nothing was deleted or resumed: without a suspend file the journal holds the start alone.
    EXPECT_EQ(file.journal, std::vector<std::string> {"start"});
    EXPECT_FALSE(Store().Exists(Keys::Common::IS_RESUME));
    EXPECT_FALSE(Store().Exists(SubGameMenus::PlayStateKey));
    EXPECT_EQ(StoredType(), Type::FourCharacterIdiomMean);
    const auto starts = GameStartEvents();
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_NE(starts[0].find("\"screenName\":\"FourCharacterIdiomMeanQuestion\""), std::string::npos) << starts[0];
}

TEST_F(KanjiGameStarterTest, OkDeletesTheFileFirstThenResumesOnTheSavedScene)
{
    // The scene named in the suspend file, the moment at which the game's entry writes the type,
    // and whether a type is expected in memory after the resume.
    struct Case {
        Scene saved;
        Write write;
        bool typeStored;
    };
    // With OnResultResume the type is written only if the saved scene is the result: the first
    // case stays on the game's own scene and stores none, the second one stores it. The other two
    // moments write it in either case.
    const Case cases[] {{Scene::FamilyCrestQuestion, Write::OnResultResume, false},
        {Scene::KanjiGameResult, Write::OnResultResume, true}, {Scene::FamilyCrestQuestion, Write::AtClick, true},
        {Scene::KanjiGameResult, Write::AfterPlayStateStored, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.saved));
        // Clears the journal and the stored state of the round before, so the comparisons below
        // see one round.
        file = {};
        file.stored = std::make_shared<FakeCondition>(FakeCondition {c.saved});
        // Kept apart because closing the prompt deletes the file. The resume must still hand over
        // this very object, which is compared by pointer below.
        const auto stored = file.stored;
        game.PlugIn(Type::FamilyCrest, Scene::FamilyCrestQuestion, file, c.write);
        // The round before left this flag set, which would hide a resume that fails to set it.
        Store().Delete(Keys::Common::IS_RESUME);
        PressCell(Type::FamilyCrest);
        ConfirmPopupWindow* prompt = game.Prompt();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(game.Menu().questionEndConfirmPopup.get(), prompt);
        EXPECT_EQ(prompt->title->text(), u"確認");
        EXPECT_EQ(prompt->description->text(), u"中断データがあります。\n再開しますか？");
        prompt->OnOk();
        ASSERT_TRUE(game.world.Settle());
        EXPECT_TRUE(GameWorld::IsLoaded(c.saved));
        // The file is deleted before the resume runs, so the state to resume has to be held
        // elsewhere by then.
        EXPECT_EQ(file.journal, (std::vector<std::string> {"delete", "resume " + std::to_string(static_cast<int>(c.saved))}));
        EXPECT_TRUE(Store().Load<bool>(Keys::Common::IS_RESUME).GetOrElse(false));
        EXPECT_EQ(Store().Load<std::shared_ptr<FakeCondition>>(SubGameMenus::PlayStateKey).GetOrElse(nullptr), stored);
        EXPECT_EQ(StoredType().has_value(), c.typeStored);
        EXPECT_TRUE(GameStartEvents().empty()) << "a resume is no game start";
    }
}

TEST_F(KanjiGameStarterTest, CancelAndADamagedSceneStartFreshAndTheFileOffersOneResume)
{
    struct Case {
        bool ok;
        Scene saved;
    };
    // Cancel with a valid scene, then OK with three saved scenes that are neither the game's own
    // nor the result, the last a bare number. All four must end in a fresh start.
    const Case cases[] {{false, Scene::FamilyCrestQuestion}, {true, Scene::WriteQuestion},
        {true, Scene::KanjiGameRanking}, {true, static_cast<Scene>(777)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.saved));
        file = {};
        file.stored = std::make_shared<FakeCondition>(FakeCondition {c.saved});
        game.PlugIn(Type::FamilyCrest, Scene::FamilyCrestQuestion, file, Write::AfterPlayStateStored);
        PressCell(Type::FamilyCrest);
        ConfirmPopupWindow* prompt = game.Prompt();
        ASSERT_NE(prompt, nullptr);
        if (c.ok)
            prompt->OnOk();
        else
            prompt->OnCancel();
        ASSERT_TRUE(game.world.Settle());
        EXPECT_TRUE(GameWorld::IsLoaded(Scene::FamilyCrestQuestion));
        // The file is deleted although nothing is resumed, so the same suspended play is offered
        // once and not again.
        EXPECT_EQ(file.journal, (std::vector<std::string> {"delete", "start"}));
        EXPECT_FALSE(Store().Exists(Keys::Common::IS_RESUME));
        EXPECT_FALSE(Store().Exists(SubGameMenus::PlayStateKey));
        EXPECT_EQ(StoredType(), Type::FamilyCrest);
        // The message contains the scene's number, so each round counts its own line. Cancel
        // expects 0, as the saved scene is then no reason for the fresh start.
        EXPECT_EQ(game.world.CountLines("[KanjiGameStarter] suspend file FakeConditions.dat names scene " +
                      std::to_string(static_cast<int>(c.saved)) + ", not the game's 420 nor the result: fresh start"),
            c.ok ? 1 : 0);

        // A second press in the same round finds no file and starts at once, without a prompt.
        PressCell(Type::FamilyCrest);
        EXPECT_EQ(game.Prompt(), nullptr) << "the file is gone";
        ASSERT_TRUE(game.world.Settle());
    }
    // Four rounds with one such second press each make 4; the fresh starts that follow a prompt
    // report no event.
    EXPECT_EQ(GameStartEvents().size(), 4U) << "only the starts without a suspend file";
}

TEST_F(KanjiGameStarterTest, PracticeMenusAreOnlySlidTo)
{
    for (Type type : {Type::AroundJapan, Type::FourCharacterIdiomWrite, Type::ThreeCharacterIdiomWrite}) {
        SCOPED_TRACE(static_cast<int>(type));
        ASSERT_TRUE(game.OpenMenu());
        // Checked before the game is made available below, since the badge has to follow the start
        // table as the build left it.
        EXPECT_EQ(game.Cell(type).comingBadge->activeSelf(), !KanjiGameStartTable::IsAvailable(type))
            << "coming while its menu is not in this build";
        game.MakeAvailable(type);
        PressCell(type);
        EXPECT_EQ(game.Prompt(), nullptr);
        ASSERT_TRUE(game.world.Settle());
        EXPECT_TRUE(GameWorld::IsLoaded(SubGameMenus::GameScene(type)));
        // PressCell deleted the type before the press, so an empty value shows that going to a
        // practice menu writes none.
        EXPECT_FALSE(StoredType().has_value());
    }
    EXPECT_TRUE(GameStartEvents().empty());
}

TEST_F(KanjiGameStarterTest, AGameNotInThisBuildShowsComingAndStartsNothing)
{
    // A game without an entry, and an entry whose scene is missing.
    KanjiGameStartTable::Unregister(Type::CrossKanjiQuiz);
    // Both are taken away before the menu opens, because its cells show the badge and lock their
    // buttons according to what is there.
    engine::SceneManager::UnregisterScene(Scenes::Name(Scene::AntonymQuestion));
    ASSERT_TRUE(game.OpenMenu());
    for (Type type : {Type::CrossKanjiQuiz, Type::Antonym}) {
        SCOPED_TRACE(static_cast<int>(type));
        GameMenuListCellController& cell = game.Cell(type);
        EXPECT_TRUE(cell.comingBadge->activeSelf());
        EXPECT_FALSE(cell.MenuButtonController()->button->interactableInHierarchy());
        // The button cannot be pressed, so the handler is called directly: it has to refuse the
        // game by itself, and the two frames give a wrongly started transition time to show.
        game.Menu().OnClickGameMenuListButton(cell);
        game.world.Frames(2);
        EXPECT_FALSE(GameWorld::Transitions().IsTransition());
        EXPECT_EQ(game.world.CountLines("[KanjiGameStarter] game not in this build: " +
                      std::to_string(static_cast<int>(type))),
            1);
    }
    // Max names no game, and the start reports the refusal through its return value.
    EXPECT_FALSE(KanjiGameStarter::Start(game.Menu(), Type::Max));
    // Both registries are static and outlive this test, so the entry and the scene are put back
    // for the tests that run after it.
    KanjiGameStartTable::Register(Type::CrossKanjiQuiz, CrossKanjiQuestionScene::StartEntry());
    engine::SceneManager::RegisterScene(Scenes::Name(Scene::AntonymQuestion), AntonymQuestionScene::Build);
}

} // namespace
} // namespace game::test
