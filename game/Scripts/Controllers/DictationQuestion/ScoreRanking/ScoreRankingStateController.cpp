/*
 * Opens the ranking in one of two modes, chosen by whether a category was left in the application
 * memory. With one, the screen stays on that ranking and offers the finish button; without one, it
 * starts at the total ranking with the switch and return buttons. The interstitial flag read while
 * loading steers the later steps: OnReady shows the ad, and OnEndLoading holds the operating
 * instruction back until it is closed.
 */
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingStateController.h"

#include "Ad/AdExchangeInterstitial.h"
#include "Framework/GameLog.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {

using Scenes = SceneTransitionManager::Scenes;
using Transition = SceneTransitionManager::TransitionType::Type;

engine::Routine ScoreRankingStateController::LoadRoutine()
{
    ApplicationMemoryStorageManager& memory = ApplicationMemoryStorageManager::Instance();
    // Creates the rows that SetCategory fills below, so it has to come first.
    scoreRankingUI->Initialize();
    const Option<Enums::Category> category = memory.PopLoad<Enums::Category>(Keys::Common::CATEGORY);
    const bool isCategoryGiven = category.IsDefined();
    if (isCategoryGiven) {
        // Read only when a category is given; a missing flag counts as no entry, so no row blinks.
        const bool isEntry = memory.PopLoad<bool>(Keys::Common::IS_ENTRY_RANKING).GetOrElse(false);
        scoreRankingUI->SetCategory(category.Get(), isEntry);
    } else {
        scoreRankingUI->SetCategory(Enums::Category::TotalQuestion, false);
    }
    scoreRankingUI->SetEnableChangeCategory(!isCategoryGiven);
    scoreRankingUI->SetActiveReturnButton(!isCategoryGiven);
    scoreRankingUI->SetActiveFinishButton(isCategoryGiven);

    isShowAdInterstitial = memory.PopLoad<bool>(Keys::Common::IS_SHOW_AD_INTERSTITIAL).GetOrElse(false);
    if (isShowAdInterstitial)
        co_await LoadAdRoutine();
    SetFinishLoading(true);
}

void ScoreRankingStateController::OnReady()
{
    GameLog::Log(u"[ScoreRankingStateController] isShowAdInterstitial={0}", isShowAdInterstitial);
    if (isShowAdInterstitial)
        AdExchangeInterstitial::Instance().Show();
}

void ScoreRankingStateController::OnEndLoading()
{
    GameLog::Log(u"[ScoreRankingStateController] isShowAdInterstitial={0} isAdClosed={1}", isShowAdInterstitial,
        isAdClosed);
    // The ad may already be closed by now, in which case there is nothing left to wait for.
    if (!isShowAdInterstitial || isAdClosed)
        OpenInstruction();
    else
        StartRoutine(WaitAdClosed([this] { OpenInstruction(); }));
    const UserDataManager* user = UserDataManager::LastInstance();
    // Depends on the user's ad setting, not on whether this visit shows an interstitial; without
    // user data the check is skipped.
    if (user && user->IsAdShow()) {
        GameLog::Log(u"[ScoreRankingStateController] check the network");
        NetworkCheckUtility::CheckNetworkAvailable();
    }
}

void ScoreRankingStateController::OpenInstruction()
{
    if (sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
}

void ScoreRankingStateController::OnClickReturnButton()
{
    SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::DictationQuestionMenu, Transition::Left);
}

void ScoreRankingStateController::OnClickFinishButton()
{
    // Same destination as the return button, with the opposite transition.
    SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::DictationQuestionMenu, Transition::Right);
}

} // namespace game
