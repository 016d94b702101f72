/*
 * Drives the real sub-game screens for the tests, from the menu through a question to the result.
 * The constructor installs the fake recogniser and the fixed draws, boots the game and prepares
 * the user data; the destructor takes the two hooks away again. Methods that change scene start
 * the move, run a frame, wait for the game to settle and then report whether the expected scene is
 * active. The controllers are looked up afresh on each call, so a test has to reach a scene before
 * it uses that scene's accessor.
 */
#include "game/Controllers/KanjiSubGame/Writing/WritingGames.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/Menu/GameMenuListCellController.h"
#include "Controllers/KanjiSubGame/Menu/KanjiGameMenuController.h"
#include "Entities/User/UserData2.h"
#include "Framework/GameRandom.h"
#include "Log/Debug.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "UI/Toggle.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
// Searches by type each time instead of keeping a reference, because the screens come and go with
// their scenes. A reference taken from here should not be used after its scene has been left.
template <class T>
T& Find()
{
    T* found = engine::Object::FindObjectOfType<T>();
    EXPECT_NE(found, nullptr);
    return *found;
}
} // namespace

// The two hooks go in before the boot, so anything created from then on gets the fake recogniser
// and the fixed draws. The user data is changed only after the boot.
WritingGames::WritingGames()
{
    HwRecgSysCoreObject::SetFactory([] { return std::make_unique<FakeRecognizer>(); });
    // Every draw gives the lower bound and ignores the upper one: a draw that starts at 0 gives 0,
    // whatever the size of the list.
    GameRandom::SetGenerator([](int min, int) { return min; });
    world.BootToTitle();
    engine::Debug::SetLoggerEnabled(true);
    SubGameMenus::AttainEveryRelease();
    // A value of 1 marks a page as seen, so no how-to popup opens over these screens. A test that
    // wants a page to open sets its mark back to 0.
    for (const std::string& page : {SceneOperatingInstructionController::Pages::KanjiGameMenu,
             SceneOperatingInstructionController::Pages::AroundJapanMenu,
             SceneOperatingInstructionController::Pages::ScoreRanking})
        UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(page), 1);
    SubGameMenus::MarkQuestionScreenHowToPagesSeen();
    UserDataManager::Instance().UserData()->coin = 100;
}

// Both hooks are static and would outlive this object, so they are reset here to keep them out of
// the tests that follow.
WritingGames::~WritingGames()
{
    HwRecgSysCoreObject::SetFactory(nullptr);
    GameRandom::SetGenerator(nullptr);
}

bool WritingGames::Open(Scenes::Type scene)
{
    GameWorld::Transitions().LoadAsyncAdditive(scene, SceneTransitionManager::TransitionType::Type::Right);
    world.Frames(1);
    // Settling alone does not tell which scene was reached, so the active scene is checked as
    // well.
    return world.Settle() && IsActive(scene);
}

bool WritingGames::StartFromMenu(Type type)
{
    if (!Open(Scenes::Type::KanjiGameTopMenu))
        return false;
    // Empty cells are skipped. If no cell has this type nothing is pressed, the menu stays active
    // and the last check gives false.
    for (const auto& cell : Find<KanjiGameMenuController>().menuCells)
        if (cell && cell->KanjiGameType() == type)
            cell->MenuButtonController()->button->Press();
    world.Frames(1);
    return world.Settle() && IsActive(SubGameMenus::GameScene(type));
}

bool WritingGames::StartTour(int index, Enums::Difficulty difficulty)
{
    // The difficulty value is used as the index of its toggle, so the toggles must stand in the
    // order of the enum. The toggle is set first because the category button starts the game.
    TourMenu().diffcultyToggles[static_cast<std::size_t>(difficulty)]->SetIsOn(true);
    TourMenu().OnClickMenuButton(index);
    world.Frames(1);
    return world.Settle() && IsActive(Scenes::Type::AroundJapanQuestion);
}

bool WritingGames::Tap(const std::string& name)
{
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object || !engine::HeadlessEngine::Tap(*object))
        return false;
    world.Frames(1);
    return true;
}

ConfirmPopupWindow* WritingGames::Prompt() const
{
    // A popup instantiated from a prefab carries the "(Clone)" suffix, so that name is tried first
    // and the plain name after it. Null means neither was found.
    if (auto* window = world.headless.FindComponent<ConfirmPopupWindow>("ConfirmPopupWindow(Clone)"))
        return window;
    return world.headless.FindComponent<ConfirmPopupWindow>("ConfirmPopupWindow");
}

AroundJapanMenuStateController& WritingGames::TourMenu() const { return Find<AroundJapanMenuStateController>(); }
AroundJapanQuestionUIController& WritingGames::Tour() const { return Find<AroundJapanQuestionUIController>(); }
GeneralWriteQuestionUIController& WritingGames::Warlord() const { return Find<GeneralWriteQuestionUIController>(); }
PersonChoiceQuestionUIController& WritingGames::Person() const { return Find<PersonChoiceQuestionUIController>(); }

void WritingGames::ChooseName(bool right) const
{
    PersonChoiceQuestionUIController& screen = Person();
    const int answer = screen.PlayState()->rightAnswerChoiceIndex;
    // The test picks the answer's index when right is true and every other index when it is false.
    // With the answer at 0, false presses button 1, or the next enabled one if 1 is disabled. If
    // no button fits, nothing is pressed.
    for (int i = 0; i < PersonChoiceQuestionCondition::ButtonCount; ++i)
        if ((i == answer) == right && screen.IsButtonEnabled(i)) {
            screen.choiceButtons[static_cast<std::size_t>(i)]->Press();
            return;
        }
}

int WritingGames::EnabledNames() const
{
    int count = 0;
    for (int i = 0; i < PersonChoiceQuestionCondition::ButtonCount; ++i)
        count += Person().IsButtonEnabled(i) ? 1 : 0;
    return count;
}

KanjiGameResultController& WritingGames::Result() const { return Find<KanjiGameResultController>(); }

void WritingGames::WriteAnswer(WriteQuestionUIController& screen)
{
    // Raises the pad's stroke-end event directly, once for each character, with the candidates in
    // order of rank. For 人 and 口 the events carry 人一 and 口一, so the wanted character comes first.
    for (const std::u16string& chara : screen.CurrentWriteQuestion()->KanjiCharas())
        screen.freeHand->StrokeEndEvents().Invoke(chara + u"一");
}

void WritingGames::AnswerRight(WriteQuestionUIController& screen)
{
    WriteAnswer(screen);
    // The run has to outlast the judgement; otherwise the next answer would be written while this
    // one is still being shown.
    world.Run(1.2f);
}

void WritingGames::Suspend() { world.headless.engine().PauseApp(true); }

} // namespace game::test
