/*
 * Fills the tour menu from the play record and from values kept in memory, and starts or resumes
 * runs by writing their settings to memory before the next scene loads. LoadRoutine restores the
 * difficulty and scroll position and calls SetView; OnEndLoading then applies the position and
 * offers a suspended run. The difficulty field links the toggles to the category badges, and the
 * record loaded by SetView serves every later badge update.
 */
#include "Controllers/KanjiSubGame/AroundJapan/AroundJapanMenuStateController.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Entities/User/KanjiGameTotalPlayRecord2.h"
#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/KanjiSubGame/AroundJapan/AroundJapanQuestionCondition.h"
#include "Services/KanjiSubGame/AroundJapanQuestionTransactionService.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "UI/ScrollRect.h"
#include "UI/Toggle.h"
#include "Utility/AnalyticsUtility.h"
#include "Utility/NetworkCheckUtility.h"
#include "Views/Buttons/ToggleSE.h"

#include <array>
#include <utility>

namespace game {
namespace {
using Category = Enums::AroundJapanCategory;
using Difficulty = Enums::Difficulty;
using Scene = SceneTransitionManager::Scenes::Type;
constexpr auto Right = SceneTransitionManager::TransitionType::Type::Right;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }

// Indexed by the category's value, so the order must follow the enum: 0 gives チャレンジ, 3 gives
// 北海道新幹線 and 13 gives 大阪環状線.
constexpr std::array<const char16_t*, 14> CategoryNames {u"チャレンジ", u"都道府県", u"県庁所在地", u"北海道新幹線",
    u"東北新幹線", u"上越新幹線", u"山形新幹線", u"秋田新幹線", u"北陸新幹線", u"東海道新幹線", u"山陽新幹線",
    u"九州新幹線", u"山手線", u"大阪環状線"};
} // namespace

std::u16string AroundJapanMenuStateController::GetCategoryName(Category category)
{
    const int index = static_cast<int>(category);
    // The range is tested on the signed index, because a negative value cast to size_t would
    // become a huge one. The category can come from a stored run, so it isn't limited to what the
    // buttons pass.
    return index < 0 || index >= static_cast<int>(CategoryNames.size()) ? u"" : CategoryNames[static_cast<std::size_t>(index)];
}

std::u16string AroundJapanMenuStateController::HighScoreKey(Category category, Difficulty level)
{
    // Scores are looked up in the play record by this exact text; a changed format would no longer
    // find those already recorded under it.
    return TextFormat::Format(u"HighScore{0}{1}", category, level);
}

engine::Routine AroundJapanMenuStateController::LoadRoutine()
{
    transactionService = ApplicationComponentManager::Instance().Get<AroundJapanQuestionTransactionService>();
    // A first visit finds neither value and falls back to Beginner and position 1. After a run the
    // difficulty is still there, because the question screen reads it without popping it.
    difficulty = Memory().PopLoad<Difficulty>(Keys::AroundJapan::DIFFICULTY).GetOrElse(Difficulty::Beginner);
    currentMenuScrollPositionY = Memory().PopLoad<float>(Keys::AroundJapan::MENU_SCROLL_POSITION).GetOrElse(1.0f);
    // Must follow the restored difficulty, which picks the toggle to switch on and the score keys
    // of the badges.
    SetView();
    SetFinishLoading(true);
    co_return;
}

void AroundJapanMenuStateController::SetView()
{
    auto total = ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>()->LoadGameTotalRecord();
    aroudJapanRecord = total->gamePlayRecordData(static_cast<std::int32_t>(Enums::KanjiGameType::AroundJapan));
    const auto selected = static_cast<std::size_t>(difficulty);
    // The skip flag is raised just around the change made by code, and lowered again so that the
    // player's own taps are treated normally.
    if (diffcultyToggleSes[selected])
        diffcultyToggleSes[selected]->SetIsSkip(true);
    if (diffcultyToggles[selected])
        diffcultyToggles[selected]->SetIsOn(true);
    if (diffcultyToggleSes[selected])
        diffcultyToggleSes[selected]->SetIsSkip(false);
    if (charangeMenuButtonController) {
        // A highest cleared stage of 30 shows the crown, a negative one the star, and 12 would
        // show "S-12".
        const int stage = aroudJapanRecord->HighClearStageNo();
        if (stage == ChallengeCrownStage)
            charangeMenuButtonController->SetCrownIcon();
        else if (stage < 0)
            charangeMenuButtonController->SetStarIcon();
        else
            charangeMenuButtonController->SetText(TextFormat::Format(u"S-{0}", stage));
    }
    // Called directly, so the badges are filled even if the selected toggle was already on and
    // reports no change. It needs the record loaded above.
    UpdateButton();
}

void AroundJapanMenuStateController::UpdateButton()
{
    for (int category = 1; category <= CategoryCount; ++category) {
        // Category values start at 1 and the array at 0, so category 1 uses slot 0 and category 13
        // uses slot 12.
        MenuButtonController* button = menuButtonControllers[static_cast<std::size_t>(category - 1)].get();
        if (!button)
            continue;
        const std::u16string key = HighScoreKey(static_cast<Category>(category), difficulty);
        // A category without a score at this difficulty gets the star, which keeps it distinct
        // from a recorded score of 0.
        if (aroudJapanRecord && aroudJapanRecord->ContainsKey(key))
            button->SetNumber(aroudJapanRecord->GetKeyValue(key));
        else
            button->SetStarIcon();
    }
}

Difficulty AroundJapanMenuStateController::ToggledDifficulty() const
{
    for (std::size_t i = 0; i < diffcultyToggles.size(); ++i)
        if (diffcultyToggles[i] && diffcultyToggles[i]->isOn())
            return static_cast<Difficulty>(i);
    return Difficulty::Beginner;
}

void AroundJapanMenuStateController::OnValueChangedDiffcultyToggle()
{
    // The state is read from the toggles themselves, so it doesn't matter which of them reported
    // the change. The record isn't reloaded; only the keys looked up in it differ.
    difficulty = ToggledDifficulty();
    UpdateButton();
}

void AroundJapanMenuStateController::OnEndLoading()
{
    // The slide has ended and the list is laid out: the kept place can be found in it.
    if (menuScrollRect)
        menuScrollRect->SetVerticalNormalizedPosition(currentMenuScrollPositionY);
    if (sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
    CheckTransaction();
    // The result isn't used here; OnClickMenuButton checks again before it starts a run.
    if (UserDataManager::Instance().IsAdShow())
        NetworkCheckUtility::CheckNetworkAvailable();
}

void AroundJapanMenuStateController::CheckTransaction()
{
    // The exchange sets the flag and returns its old value, so only the first call gets past this
    // line, whether or not a run is found.
    if (std::exchange(isTransactionChecked, true))
        return;
    const auto stored = transactionService->LoadCondition();
    // Both an absent entry and an entry holding a null pointer count as no suspended run.
    if (!stored.IsDefined() || !stored.Get())
        return;
    std::shared_ptr<AroundJapanQuestionCondition> condition = stored.Get();
    ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(
        u"確認", GetCategoryName(condition->category) + u"の中断データが\nあります。再開しますか？");
    if (!popup)
        return;
    questionEndConfirmPopup = popup;
    // The close event deletes the stored run, so it won't be offered on a later visit.
    popup->OnCloseEvent.Add(*this, [this] { transactionService->DeleteCondition(); });
    // The lambda holds its own shared pointer, which keeps the loaded run alive after this method
    // has returned.
    popup->OnOkEvent.Add(*this, [condition] {
        const Scene scene = condition->sceneType;
        // Only the tour's own scene or the result screen resumes; anything else is a damaged file.
        if (scene != Scene::AroundJapanQuestion && scene != Scene::KanjiGameResult) {
            GameLog::Log(u"[AroundJapanMenu] suspended tour names scene {0}: not resumed", static_cast<int>(scene));
            return;
        }
        // The resume flag and the run must be in memory before the scene load is requested, as the
        // next scene takes its state from there.
        Memory().Save(Keys::Common::IS_RESUME, true);
        Memory().Save(Keys::AroundJapan::QUESTION_CONDITION, condition);
        // The result screen has to be told which game it shows; the question scene belongs to the
        // tour alone.
        if (scene == Scene::KanjiGameResult)
            Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Enums::KanjiGameType::AroundJapan);
        SceneTransitionManager::Instance().LoadAsyncAdditive(scene, Right);
    });
}

void AroundJapanMenuStateController::OnClickMenuButton(int index)
{
    // Saved before the network check, so the position is also kept when the start is refused.
    SaveMenuCurrentScrollPosition();
    if (!NetworkCheckUtility::CheckNetworkAvailable()) {
        OpenNetworkCheckPopup();
        return;
    }
    // The challenge starts at Beginner whatever the toggles say; a practice takes the toggle that
    // is on. The value saved below is also the one the menu restores on return.
    const Difficulty chosen = index == 0 ? Difficulty::Beginner : ToggledDifficulty();
    // The button's index is the category's value. Both settings are required by the question
    // screen's NewPlayState, which throws if either is missing.
    Memory().Save(Keys::AroundJapan::CATEGORY, static_cast<Category>(index));
    Memory().Save(Keys::AroundJapan::DIFFICULTY, chosen);
    SceneTransitionManager::Instance().LoadAsyncAdditive(Scene::AroundJapanQuestion, Right);
    AnalyticsUtility::ReportGameStart(static_cast<int>(Scene::AroundJapanQuestion), index, static_cast<int>(chosen), -1);
}

void AroundJapanMenuStateController::OnClickScoreButton()
{
    SaveMenuCurrentScrollPosition();
    Memory().Save(Keys::KanjiGameCommon::RANKING_VIEW_BROWSE_MODE, true);
    Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Enums::KanjiGameType::AroundJapan);
    // The ranking is opened on the challenge, replacing any category kept from an earlier choice.
    Memory().Save(Keys::AroundJapan::CATEGORY, Category::Charange);
    SceneTransitionManager::Instance().LoadAsyncAdditive(Scene::KanjiGameRanking, Right);
}

void AroundJapanMenuStateController::OnClickReturnButton()
{
    // Neither the scroll position nor the difficulty is saved on this way out.
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        Scene::KanjiGameTopMenu, SceneTransitionManager::TransitionType::Type::Left);
}

// Only the vertical position is followed; it is written to memory when a button handler saves it.
void AroundJapanMenuStateController::MenuScrollOnValueChanged(float, float y) { currentMenuScrollPositionY = y; }

void AroundJapanMenuStateController::SaveMenuCurrentScrollPosition()
{
    Memory().Save(Keys::AroundJapan::MENU_SCROLL_POSITION, currentMenuScrollPositionY);
}

} // namespace game
