/*
 * Boots a headless game to its title with the how-to pages already marked as seen, then lets tests
 * open the sub-game menu, find its cells and prompt, and release games. Plugged-in games go into
 * the global start table with their suspend calls routed to an in-memory file, whose journal shows
 * what the menu asked for and in which order. The types plugged in are remembered, and the
 * destructor takes them out of the table again. The accessors for the menu need it to be open
 * first.
 */
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Data/File/User/UserAchievements2.h"
#include "Entities/User/UserAchievement2.h"
#include "Log/Debug.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Scene/SceneManager.h"
#include "Text/Utf.h"
#include "game/Support/TestScreen.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;

// The lists are static because an initializer_list does not own its elements: one built locally
// and returned would point at an array that is already gone.
std::initializer_list<Scenes::Type> TestScreens(bool withRanking)
{
    static const std::initializer_list<Scenes::Type> with {
        Scenes::Type::Title, Scenes::Type::KanjiGameResult, Scenes::Type::KanjiGameRanking};
    static const std::initializer_list<Scenes::Type> without {Scenes::Type::Title, Scenes::Type::KanjiGameResult};
    return withRanking ? with : without;
}
} // namespace

SubGameMenus::SubGameMenus(bool withRanking) : world(TestScreens(withRanking))
{
    // Takes the name out of the scene registry before the boot, so a registration made earlier
    // cannot stand in for the missing screen.
    if (!withRanking)
        engine::SceneManager::UnregisterScene(Scenes::Name(Scenes::Type::KanjiGameRanking));
    world.BootToTitle();
    engine::Debug::SetLoggerEnabled(true); // the tests read the screens' log lines
    // A page not yet marked as seen could open over the menu and get in the way of the tests, so
    // the marking is done here, before a test opens a screen.
    UserDataManager::Instance().SetOpendOperatingInstruction(
        engine::ToUtf16(SceneOperatingInstructionController::Pages::KanjiGameMenu), 1);
    MarkQuestionScreenHowToPagesSeen();
}

void SubGameMenus::MarkQuestionScreenHowToPagesSeen()
{
    for (const std::string& page : QuestionScreenHowToPages())
        UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(page), 1);
}

const std::vector<std::string>& SubGameMenus::QuestionScreenHowToPages()
{
    using Pages = SceneOperatingInstructionController::Pages;
    static const std::vector<std::string> pages {Pages::DifficultReadKanji, Pages::DifficultReadStation,
        Pages::VarietyKanji, Pages::DifficultReadKanjiChoice, Pages::DifficultReadStationChoice,
        Pages::VarietyKanjiChoice, Pages::PrimeMinisterChoice, Pages::YokodunaChoice, Pages::ShogunChoice,
        Pages::GeneralWrite, Pages::AroundJapanQuestion};
    return pages;
}

// The table outlives this object, and entries made by MakeAvailable point at its spare file. They
// are removed here while that member still exists, since members are destroyed after the
// destructor body.
SubGameMenus::~SubGameMenus()
{
    for (Type type : plugged)
        KanjiGameStartTable::Unregister(type);
}

bool SubGameMenus::Open(Scenes::Type scene)
{
    GameWorld::Transitions().LoadAsyncAdditive(scene, SceneTransitionManager::TransitionType::Type::Right);
    // Settling is not enough by itself; the scene must also be loaded for the result to be true.
    return world.Settle() && GameWorld::IsLoaded(scene);
}

KanjiSubGameMenuStateController& SubGameMenus::Screen() const
{
    // Dereferenced without a check, so the menu scene has to be open.
    return *world.headless.FindComponent<KanjiSubGameMenuStateController>("KanjiSubGameMenuStateController");
}

KanjiGameMenuController& SubGameMenus::Menu() const
{
    // The menu controller sits on the same object as the state controller, hence the same object
    // name.
    return *world.headless.FindComponent<KanjiGameMenuController>("KanjiSubGameMenuStateController");
}

GameMenuListCellController& SubGameMenus::Cell(Type type) const
{
    for (const auto& cell : Menu().menuCells)
        if (cell && cell->KanjiGameType() == type)
            return *cell;
    // Adds a failure without leaving the function, as a reference must still be returned. The
    // first cell stands in, so the menu needs at least one cell.
    ADD_FAILURE() << "no cell of game " << static_cast<int>(type);
    return *Menu().menuCells.front();
}

ConfirmPopupWindow* SubGameMenus::Prompt() const
{
    // The window may carry the name of an instantiated copy or its plain name, so both are tried.
    if (auto* window = world.headless.FindComponent<ConfirmPopupWindow>("ConfirmPopupWindow(Clone)"))
        return window;
    return world.headless.FindComponent<ConfirmPopupWindow>("ConfirmPopupWindow");
}

// Adds to the stored record instead of replacing it, so successive calls build up. Rows already
// attained are not filtered out and would be entered twice.
void SubGameMenus::Attain(std::initializer_list<int> rows)
{
    auto access = ApplicationComponentManager::Instance().Get<UserAchievements2>();
    auto record = access->Get();
    for (int row : rows)
        record->attainDataList.Add(std::make_shared<UserAchievement2::AttainData2>(row, DateTime::Now()));
    access->Save(record);
}

void SubGameMenus::AttainEveryRelease()
{
    Attain({1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41});
}

SubGameMenus::Scenes::Type SubGameMenus::GameScene(Type type)
{
    using S = Scenes::Type;
    // Indexed by the numeric value of the game type, so the order must follow the enum: 2, 14 and
    // 17 give the three practice menus, and 11 to 13 share the person choice screen. There is no
    // range check; a new type needs an entry here.
    static const S scenes[] {S::CrossKanjiQuestion, S::MismatchKanjiQuestion, S::AroundJapanMenu,
        S::DifficultReadQuestion, S::DifficultReadQuestion, S::DifficultReadQuestion, S::FourCharacterIdiomKanjiQuestion,
        S::FourCharacterIdiomMeanQuestion, S::DifficultReadChoiceQuestion, S::DifficultReadChoiceQuestion,
        S::DifficultReadChoiceQuestion, S::PersonChoiceQuestion, S::PersonChoiceQuestion, S::PersonChoiceQuestion,
        S::FourCharacterIdiomWriteMenu, S::MaxStrokeNumQuestion, S::AntonymQuestion, S::ThreeCharacterIdiomWriteMenu,
        S::GeneralWriteQuestion, S::BushuNameWriteQuestion, S::FamilyCrestQuestion, S::BushuChoiceQuestion};
    return scenes[static_cast<int>(type)];
}

void SubGameMenus::MakeAvailable(Type type)
{
    const Scenes::Type scene = GameScene(type);
    // A game with a practice menu keeps its own start entry and just gets a test screen. Other
    // games have their entry replaced by one on the spare file, which they all share.
    if (KanjiGameStartTable::Find(type) && KanjiGameStartTable::Find(type)->IsPracticeMenu())
        engine::SceneManager::RegisterScene(Scenes::Name(scene), TestScreen::Build);
    else
        PlugIn(type, scene, spare);
}

KanjiGameStartEntry SubGameMenus::PlugIn(
    Type type, Scenes::Type scene, FakeSuspendFile& file, KanjiGameStartEntry::SelectedTypeWrite write)
{
    engine::SceneManager::RegisterScene(Scenes::Name(scene), TestScreen::Build);
    // The callbacks keep this raw pointer, so the file must live for as long as the entry, or a
    // copy of it, is used.
    FakeSuspendFile* suspend = &file;
    KanjiGameStartEntry entry = KanjiGameStartEntry::StageQuiz<FakeCondition>(
        scene, "FakeConditions.dat", PlayStateKey, write,
        [suspend] {
            return suspend->stored ? Some(suspend->stored) : None<std::shared_ptr<FakeCondition>>();
        },
        [suspend] {
            suspend->journal.push_back("delete");
            suspend->stored = nullptr;
        });
    // Wraps the entry's own loader, which is copied into the capture before the member is
    // overwritten. When a suspended game is found, its resume is wrapped as well, so the journal
    // gets "resume" and the scene number before the real resume runs. When none is found, the
    // empty result passes through.
    entry.loadSuspended = [suspend, load = entry.loadSuspended]() {
        auto suspended = load();
        if (suspended)
            suspended->resume = [suspend, resume = suspended->resume](Scenes::Type at) {
                suspend->journal.push_back("resume " + std::to_string(static_cast<int>(at)));
                resume(at);
            };
        return suspended;
    };
    // Replaces the start outright: a fresh start leaves "start" in the journal and opens no scene.
    entry.start = [suspend] { suspend->journal.push_back("start"); };
    KanjiGameStartTable::Register(type, entry);
    plugged.push_back(type);
    return entry;
}

} // namespace game::test
