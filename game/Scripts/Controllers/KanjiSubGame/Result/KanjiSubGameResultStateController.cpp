/*
 * Drives the result screen through its loading steps. Loading initializes the result view and then
 * copies its question rows into the list, being ready switches the scrolling on, and the end of
 * loading plays the stamp and afterwards checks achievements. Users who are shown ads also get an
 * interstitial requested and a network check.
 */
#include "Controllers/KanjiSubGame/Result/KanjiSubGameResultStateController.h"

#include "Ad/AdExchangeInterstitial.h"
#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"
#include "Framework/GameLog.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {

engine::Routine KanjiSubGameResultStateController::LoadRoutine()
{
    KanjiGameResultController& view = *resultViewController;
    // Must run before the list is filled, because it produces the texts, marks and sprite paths
    // read below.
    view.Initialize();
    view.NetworkUnavailableHandler = [this](KanjiGameResultController& controller) {
        NetworkUnavailableAction(controller);
    };
    KanjiGameResultListController& list = *resultListController;
    list.setResultTextList(view.questionTextList());
    list.setResultQuestionAnswerTypeList(view.questionCorrectTypeList());
    list.setResultTextIsRuby(view.IsRubyInQuestionText());
    list.setResultSpritePathList(view.questionSpritePathList());
    if (UserDataManager::Instance().IsAdShow()) {
        AdExchangeInterstitial::Instance().RequestInterstitial(false);
        ApplicationMemoryStorageManager::Instance().Save(Keys::Common::IS_SHOW_AD_INTERSTITIAL, true);
    }
    SetFinishLoading(true);
    co_return;
}

void KanjiSubGameResultStateController::OnReady()
{
    resultListController->SetEnableInfiniteScroll(true);
    isAchievementChecked = false;
}

void KanjiSubGameResultStateController::OnEndLoading()
{
    engine::Ref<KanjiGameResultController> view = resultViewController;
    // The achievement check waits for the stamp's callback. The view is held as a Ref and tested
    // again inside, as the answer may come after the screen has gone. Coins and miles are redrawn
    // just when something was achieved.
    view->ShowStamp([view] {
        UserDataManager::Instance().CheckAchievement(
            [view](bool isAchieved) {
                if (isAchieved && view)
                    view->SetViewCoinMile();
            },
            0);
    });
    if (UserDataManager::Instance().IsAdShow())
        NetworkCheckUtility::CheckNetworkAvailable();
}

void KanjiSubGameResultStateController::NetworkUnavailableAction(KanjiGameResultController&)
{
    GameLog::Log(u"ネットワーク使用不可 ポップアップ表示");
    networkCheckPopup = OpenNetworkCheckPopup();
}

} // namespace game
