/*
 * Runs the menu of an idiom writing game, from restoring its last tab and scroll position to
 * starting or resuming a game. Loading fills the view from the play records; once the slide has
 * ended, the suspend file is checked and a resume offered. A block or challenge tap prepares a
 * question manager, whose condition is stored before the scene changes. Application memory carries
 * the state between scenes, so saves come before the slide that needs them. The game-specific
 * parts come from the Screens traits, which lets one template serve both idiom lengths.
 */
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteMenuStateController.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Framework/GameLog.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "UI/Toggle.h"
#include "Utility/AnalyticsUtility.h"
#include "Utility/NetworkCheckUtility.h"
#include "Views/Buttons/ToggleSE.h"

namespace game {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Transition = SceneTransitionManager::TransitionType::Type;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }
// Dereferences the component directly, so the record service must be registered before the menu
// loads.
KanjiGamePlayRecordService& Records() { return *ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>(); }
void SlideTo(Scene scene, Transition direction) { SceneTransitionManager::Instance().LoadAsyncAdditive(scene, direction); }
} // namespace

template <class Condition>
engine::Routine IdiomWriteMenuStateController<Condition>::LoadRoutine()
{
    transactionService = ApplicationComponentManager::Instance().Get<typename Screens::Service>();
    // Both fields start equal, so a toggle callback that reports the restored tab returns early
    // instead of rebuilding the list. With nothing stored, the menu opens on Beginner at the top.
    difficulty = prevDifficulty = Memory().PopLoad<Enums::Difficulty>(Screens::DifficultyKey()).GetOrElse(Enums::Difficulty::Beginner);
    startScrollPosition = Memory().PopLoad<float>(Screens::ScrollKey()).GetOrElse(0.0f);
    if (menuListController) {
        menuListController->SetStartScrollPosition(startScrollPosition);
        // The callback captures this controller, so it must not be called after the controller is
        // gone.
        menuListController->onClickCell = [this](IdiomWriteMenuCellController& cell) { OnClickMenuButton(cell); };
    }
    SetView();
    SetFinishLoading(true);
    co_return;
}

template <class Condition>
void IdiomWriteMenuStateController<Condition>::SetView()
{
    idiomWriteRecord = Records().LoadGameTotalRecord()->gamePlayRecordData(static_cast<int>(Screens::GameType));
    scoreRecordData = Screens::LoadGrid(Records());
    // Converting to an unsigned type lets the single size test reject a negative value as well as
    // one that is too large.
    const auto tab = static_cast<std::size_t>(difficulty);
    if (tab < diffcultyToggles.size() && diffcultyToggles[tab]) {
        ToggleSE* sound = tab < diffcultyToggleSes.size() ? diffcultyToggleSes[tab].get() : nullptr;
        // The toggle's sound is muted while code switches it on, so that restoring the tab does
        // not sound like a tap. The skip is lifted straight afterwards for the player's own taps.
        if (sound)
            sound->SetIsSkip(true);
        diffcultyToggles[tab]->SetIsOn(true);
        if (sound)
            sound->SetIsSkip(false);
    }
    if (charangeMenuButtonController) {
        // A missing record counts as -1, like a game with no stage cleared, and gives the star.
        // Reaching StageNum gives the crown, and values between show the stage: 3 becomes "S-3"
        // while StageNum is higher. The crown test has to come before the plain number, or a
        // completed run would show as text.
        const int high = idiomWriteRecord ? idiomWriteRecord->HighClearStageNo() : -1;
        if (high >= Condition::Game::StageNum)
            charangeMenuButtonController->SetCrownIcon();
        else if (high < 0)
            charangeMenuButtonController->SetStarIcon();
        else
            charangeMenuButtonController->SetText(TextFormat::Format(u"S-{0}", high));
    }
    if (menuListController) {
        // Records and tab go in first, because MenuListDataSetup reads both to build its lists.
        menuListController->SetScoreRecordData(scoreRecordData);
        menuListController->SetTabLevelIndex(static_cast<int>(difficulty));
        menuListController->MenuListDataSetup();
    }
}

// The three-character menu opens its how-to page as it becomes visible, the four-character one once
// the slide has ended.
template <class Condition>
void IdiomWriteMenuStateController<Condition>::OnReady()
{
    if (!IsFourCharacter && sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
    if (menuListController)
        menuListController->SetEnableInfiniteScroll(true);
    // Arms the resume check again each time the menu becomes ready; CheckTransaction disarms it on
    // its first call.
    isTransactionChecked = false;
}

template <class Condition>
void IdiomWriteMenuStateController<Condition>::OnEndLoading()
{
    if (IsFourCharacter && sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
    CheckTransaction();
    if (UserDataManager::Instance().IsAdShow())
        NetworkCheckUtility::CheckNetworkAvailable();
}

// The stored block index is zero-based, so index 4 reads "四字熟語-5", matching the number on the menu
// row. Challenge mode has no block and is named without a number.
template <class Condition>
std::u16string IdiomWriteMenuStateController<Condition>::ResumeMessage(const Condition& condition)
{
    const std::u16string label = condition.IsGameModeChallenge()
        ? std::u16string(u"チャレンジ")
        : std::u16string(Screens::BlockName) + TextFormat::Format(u"-{0}", condition.modeMenuBlockIndex + 1);
    return label + u"の中断データが\nあります。再開しますか？";
}

// Offers the suspend file once per visit; closing the prompt deletes it. A play state saved on any
// scene but the game's own or the result screen is not resumed. Resuming onto the result screen
// leaves isGameResumeMode off, so that the next stage takes its retry snapshot.
template <class Condition>
void IdiomWriteMenuStateController<Condition>::CheckTransaction()
{
    // Reads the old flag and sets it in one step. It is set before loading, so a visit that finds
    // no suspend data does not look again either.
    if (std::exchange(isTransactionChecked, true))
        return;
    const auto loaded = transactionService->LoadCondition();
    // Two kinds of absence are ruled out: no stored value, and a stored value holding a null
    // pointer.
    if (!loaded.IsDefined() || !loaded.Get())
        return;
    const std::shared_ptr<Condition> condition = loaded.Get();
    ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(u"確認", ResumeMessage(*condition));
    if (!popup)
        return;
    questionEndConfirmPopup = popup;
    popup->OnCloseEvent.Add(*this, [this] { transactionService->DeleteCondition(); });
    // The handler holds the condition itself through a shared pointer, so resuming does not depend
    // on the suspend file still being there.
    popup->OnOkEvent.Add(*this, [condition] {
        const Scene scene = condition->sceneType;
        if (scene != Screens::QuestionScene && scene != Scene::KanjiGameResult) {
            GameLog::Log(u"suspended idiom writing game names scene {0}; not resumed", static_cast<int>(scene));
            return;
        }
        condition->isGameResumeMode = scene != Scene::KanjiGameResult;
        // The resume flag, the condition and the game type are all stored before the slide, so the
        // scene being opened can find them.
        Memory().Save(Keys::Common::IS_RESUME, true);
        Memory().Save(Condition::Game::StateKey(), condition);
        Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Screens::GameType);
        SlideTo(scene, Transition::Right);
    });
}

template <class Condition>
void IdiomWriteMenuStateController<Condition>::OnClickMenuButton(IdiomWriteMenuCellController& cell)
{
    // Checked before anything is saved or loaded, so a refused tap leaves the stored scroll
    // position alone.
    if (!NetworkCheckUtility::CheckNetworkAvailable()) {
        OpenNetworkCheckPopup();
        return;
    }
    const int block = cell.SubMenuIndex();
    SaveCurrentMenuScrollPosition();
    // The flag matches the init call that follows: false with normal mode, true with challenge
    // mode below. The questions are loaded before the init call that sets up the game from them.
    Manager manager(false);
    manager.LoadQuestion();
    manager.KanjiQuestionNormalModeStartInit(block, static_cast<int>(difficulty), true);
    StartGame(manager, block);
}

template <class Condition>
void IdiomWriteMenuStateController<Condition>::OnClickMenuChallengeModeButton()
{
    // The four-character menu keeps the list position even when the network check refuses.
    if constexpr (IsFourCharacter)
        SaveCurrentMenuScrollPosition();
    if (!NetworkCheckUtility::CheckNetworkAvailable()) {
        OpenNetworkCheckPopup();
        return;
    }
    // Here the position is saved after the network check has passed, as it is for a block tap.
    if constexpr (!IsFourCharacter)
        SaveCurrentMenuScrollPosition();
    Manager manager(true);
    manager.LoadQuestion();
    manager.KanjiQuestionChallengeModeStartInit(true);
    // A block index of -1 stands for challenge mode, which belongs to no practice block.
    StartGame(manager, -1);
}

// Common end of both start paths; the manager must already be initialised, because its condition
// is what gets stored for the question scene. The tab is saved in challenge mode too, so that the
// menu can reopen on it.
template <class Condition>
void IdiomWriteMenuStateController<Condition>::StartGame(const Manager& manager, int subMenuIndex)
{
    manager.SaveQuestionConditionData();
    Memory().Save(Screens::DifficultyKey(), difficulty);
    Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Screens::GameType);
    SlideTo(Screens::QuestionScene, Transition::Right);
    // Challenge mode reports -1 for the difficulty as well as the block, since the tab plays no
    // part in it. Block 2 on the first tab reports 2 and 0.
    AnalyticsUtility::ReportGameStart(static_cast<int>(Screens::QuestionScene), subMenuIndex,
        subMenuIndex < 0 ? -1 : static_cast<int>(difficulty), -1);
}

template <class Condition>
void IdiomWriteMenuStateController<Condition>::OnValueChangedDiffcultyToggle()
{
    // The toggle's position in the array is its difficulty value, so the array order must follow
    // the enum. The first one that is on wins; if none is on, as may happen midway through a
    // switch, the difficulty stays as it was.
    for (std::size_t i = 0; i < diffcultyToggles.size(); ++i)
        if (diffcultyToggles[i] && diffcultyToggles[i]->isOn()) {
            difficulty = static_cast<Enums::Difficulty>(i);
            break;
        }
    // Stops repeated callbacks for the same tab from rebuilding the lists.
    if (difficulty == prevDifficulty)
        return;
    prevDifficulty = difficulty;
    if (!menuListController)
        return;
    // The order matters: the tab picks the records, the setup copies them, and the redraw shows
    // the copies. Redrawing earlier would put the former tab's scores on screen.
    menuListController->SetTabLevelIndex(static_cast<int>(difficulty));
    menuListController->MenuListDataSetup();
    menuListController->MenuListCellUpdate();
}

template <class Condition>
void IdiomWriteMenuStateController<Condition>::OnClickScoreButton()
{
    // Stores the list position before leaving, so that the menu can return to the same rows.
    SaveCurrentMenuScrollPosition();
    Memory().Save(Keys::KanjiGameCommon::RANKING_VIEW_BROWSE_MODE, true);
    Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Screens::GameType);
    SlideTo(Scene::KanjiGameRanking, Transition::Right);
}

template <class Condition>
void IdiomWriteMenuStateController<Condition>::OnClickReturnButton()
{
    SlideTo(Scene::KanjiGameTopMenu, Transition::Left);
}

template <class Condition>
void IdiomWriteMenuStateController<Condition>::SaveCurrentMenuScrollPosition()
{
    // Without a list nothing is written, rather than a zero that would overwrite a stored
    // position.
    if (menuListController)
        Memory().Save(Screens::ScrollKey(), menuListController->GetCurrentScrollPosition());
}

// The member bodies live in this source file, so the template has to be instantiated here for the
// types in use. Another idiom game would need a line here as well as its own IdiomWriteScreens
// specialization.
template class IdiomWriteMenuStateController<FourCharacterIdiomWriteCondition>;
template class IdiomWriteMenuStateController<ThreeCharacterIdiomWriteCondition>;

} // namespace game
