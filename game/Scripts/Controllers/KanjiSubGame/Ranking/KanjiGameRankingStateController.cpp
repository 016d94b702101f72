/*
 * Feeds the ranking scene from the application memory store and leads back out of it. LoadRoutine
 * takes the game type, browse flag and interstitial flag from the store, passes the first two to
 * the view controller, and awaits the ad's loading if one was requested. OnReady then shows that
 * ad, and OnEndLoading holds the operating instruction back until it is closed; both depend on the
 * flag LoadRoutine has set.
 */
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingStateController.h"

#include "Ad/AdExchangeInterstitial.h"
#include "Framework/GameLog.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {

using Type = Enums::KanjiGameType;
using Scene = SceneTransitionManager::Scenes::Type;

engine::Routine KanjiGameRankingStateController::LoadRoutine()
{
    ApplicationMemoryStorageManager& memory = ApplicationMemoryStorageManager::Instance();
    isRankingBrowseMode = memory.PopLoad<bool>(Keys::KanjiGameCommon::RANKING_VIEW_BROWSE_MODE).GetOrElse(false);
    kanjiGameType = memory.PopLoad<Type>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE).GetOrElse(Type::CrossKanjiQuiz);
    if (kanjiGameType == Type::AroundJapan) {
        // A tour practice stage leaves the tour's type behind without a category (the result goes back to
        // the tour's menu): the menu's browse then lists the tour's challenge ranking.
        const auto category = memory.PopLoad<Enums::AroundJapanCategory>(Keys::AroundJapan::CATEGORY)
                                  .GetOrElse(Enums::AroundJapanCategory::Charange);
        viewController->Initialize(kanjiGameType, isRankingBrowseMode, category);
    } else {
        viewController->Initialize(kanjiGameType, isRankingBrowseMode);
    }
    isShowAdInterstitial = memory.PopLoad<bool>(Keys::Common::IS_SHOW_AD_INTERSTITIAL).GetOrElse(false);
    // Loading is reported finished only after the ad routine has ended, so OnReady does not ask
    // for an ad that is still being fetched.
    if (isShowAdInterstitial)
        co_await LoadAdRoutine();
    SetFinishLoading(true);
}

void KanjiGameRankingStateController::OnReady()
{
    if (isShowAdInterstitial)
        AdExchangeInterstitial::Instance().Show();
}

void KanjiGameRankingStateController::OnEndLoading()
{
    // An ad closed before loading ended is covered by isAdClosed: the instruction then opens at
    // once instead of waiting for the close.
    if (!isShowAdInterstitial || isAdClosed)
        SceneOperatingInstructionInitializeOpen();
    else
        StartRoutine(WaitAdClosed([this] { SceneOperatingInstructionInitializeOpen(); }));
    if (UserDataManager::Instance().IsAdShow())
        NetworkCheckUtility::CheckNetworkAvailable();
}

void KanjiGameRankingStateController::SceneOperatingInstructionInitializeOpen()
{
    if (sceneOperatingInstructionController)
        sceneOperatingInstructionController->InitilizeOpen();
}

void KanjiGameRankingStateController::OnClickBackToMenuButton()
{
    // The view is asked for the game, not the kanjiGameType member, because the arrows and the
    // dropdown change only the view's type.
    Scene menu = Scene::KanjiGameTopMenu;
    switch (viewController->KanjiGameType()) {
    case Type::AroundJapan: menu = Scene::AroundJapanMenu; break;
    case Type::FourCharacterIdiomWrite: menu = Scene::FourCharacterIdiomWriteMenu; break;
    case Type::ThreeCharacterIdiomWrite: menu = Scene::ThreeCharacterIdiomWriteMenu; break;
    default: break;
    }
    GameLog::Log(u"ランキング画面から戻る:{0}", menu);
    SceneTransitionManager::Instance().LoadAsyncAdditive(menu, SceneTransitionManager::TransitionType::Type::Left);
}

} // namespace game
