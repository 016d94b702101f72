/*
 * Plays the difficult-reading games the way a player would. Start goes from the menu through the
 * game's cell and, if asked, the resume prompt; the other helpers then find the writing or the
 * choice screen by object name and act on it. Those lookups are not checked, so Start has to
 * succeed first. The recogniser factory and the random generator are shared by the whole process:
 * the constructor puts fakes in and the destructor takes them out, so two of these objects must
 * not overlap.
 */
#include "game/Controllers/KanjiSubGame/DifficultRead/DifficultReadGames.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Entities/User/UserData2.h"
#include "Framework/GameRandom.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "UI/Button.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;

Scenes::Type SceneOf(Enums::KanjiGameType type) { return SubGameMenus::GameScene(type); }
} // namespace

DifficultReadGames::DifficultReadGames()
{
    HwRecgSysCoreObject::SetFactory([] { return std::make_unique<FakeRecognizer>(); });
    // Every draw gives the lowest value allowed, so questions and chips come out the same on each
    // run.
    GameRandom::SetGenerator([](int min, int) { return min; });
    SubGameMenus::AttainEveryRelease();
    UserDataManager::Instance().UserData()->coin = 100;
}

DifficultReadGames::~DifficultReadGames()
{
    HwRecgSysCoreObject::SetFactory(nullptr);
    GameRandom::SetGenerator(nullptr);
}

bool DifficultReadGames::Start(Type type, bool acceptResume)
{
    if (!menus.OpenMenu())
        return false;
    menus.Cell(type).MenuButtonController()->button->Press();
    menus.world.Frames(1);
    if (acceptResume) {
        ConfirmPopupWindow* prompt = menus.Prompt();
        // A resume was asked for but no prompt came up, which means that there was nothing to
        // resume.
        if (!prompt)
            return false;
        prompt->OnOk();
    }
    return menus.world.Settle() && GameWorld::IsLoaded(SceneOf(type));
}

DifficultReadQuestionUIController& DifficultReadGames::Writing() const
{
    return *menus.world.headless.FindComponent<DifficultReadQuestionUIController>("DifficultReadQuestionUI");
}

DifficultReadChoiceQuestionUIController& DifficultReadGames::Choice() const
{
    return *menus.world.headless.FindComponent<DifficultReadChoiceQuestionUIController>(
        "DifficultReadChoiceQuestionUI");
}

void DifficultReadGames::WriteReading() const
{
    DifficultReadQuestionUIController& screen = Writing();
    // The reading character comes first and so is the best candidate; the other one only follows
    // it.
    for (const std::u16string& chara : screen.CurrentReadQuestion()->YomiCharas())
        screen.freeHand->StrokeEndEvents().Invoke(chara + u"一");
}

void DifficultReadGames::TapReading() const
{
    DifficultReadChoiceQuestionUIController& screen = Choice();
    const List<std::int32_t> chips = screen.PlayState()->rightAnswerChoiceIndexList;
    // Starts at the first character still open: with one of three already tapped, only chips 1 and
    // 2 of the list are pressed.
    for (int i = screen.currentAnswerIndex(); i < chips.Count(); ++i)
        screen.choiceButtons[static_cast<std::size_t>(chips[i])]->Press();
}

int DifficultReadGames::DummyChip() const
{
    const DifficultReadChoiceQuestionUIController& screen = Choice();
    for (int i = 0; i < DifficultReadChoiceQuestionCondition::ChipCount; ++i)
        if (screen.IsChipEnabled(i) && !screen.PlayState()->rightAnswerChoiceIndexList.Contains(i))
            return i;
    // No enabled chip is left outside the reading.
    return -1;
}

int DifficultReadGames::EnabledChips() const
{
    int count = 0;
    for (int i = 0; i < DifficultReadChoiceQuestionCondition::ChipCount; ++i)
        count += Choice().IsChipEnabled(i) ? 1 : 0;
    return count;
}

void DifficultReadGames::Suspend() { menus.world.headless.engine().PauseApp(true); }

} // namespace game::test
