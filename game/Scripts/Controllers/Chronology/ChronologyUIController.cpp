/*
 * Keeps the totals, the video button and the ad hiding area in step with the stored user data. The
 * video side is a loop: request, enable the button on load, handle the reward on close, then reset
 * and request again, with a delayed retry after a failed load. The ad hiding side chooses between
 * the purchase button and a countdown by comparing the stored limit with the present time. After a
 * reward or a purchase, SetInformation reads the user data anew.
 */
#include "Controllers/Chronology/ChronologyUIController.h"

#include "Ad/AdExchangeBanner.h"
#include "Ad/AdExchangeRewardVideo.h"
#include "Commons/Const.h"
#include "Controllers/Chronology/ChronologyListController.h"
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/GetCoinPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Core/GameObject.h"
#include "Framework/TextFormat.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Routines/Wait.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/TimeCounter.h"

namespace game {
namespace {
constexpr float ReloadDelaySeconds = 3;

void SetText(const engine::Ref<engine::Text>& text, const std::u16string& value)
{
    if (text)
        text->SetText(value);
}

void SetUsable(const engine::Ref<engine::Button>& button, bool usable)
{
    if (button)
        button->SetInteractable(usable);
}
} // namespace

void ChronologyUIController::Initialize()
{
    SetUsable(rewardVideoButton, false);
    StartAdRewardVideoRequestRoutine();
}

void ChronologyUIController::StartAdRewardVideoRequestRoutine()
{
    AdExchangeRewardVideo& video = AdExchangeRewardVideo::Instance();
    engine::Ref<ChronologyUIController> self(this);
    // Both handlers are set before the request so that a result arriving during it is not missed.
    // They can stay on the shared video object after this screen is gone, hence the Ref that is
    // tested before use. Assigning them replaces the pair from the last request.
    video.OnAdLoadedHandler = [self] {
        if (self)
            self->AdRewardOnLoaded();
    };
    video.OnAdFailedToLoadAfterHandler = [self] {
        if (self)
            self->AdRewardOnLoadedFailed();
    };
    // A video still loaded from an earlier visit answers the check at once and raises no load event.
    if (video.RequestRewardBasedVideo(true))
        AdRewardOnLoaded();
}

void ChronologyUIController::AdRewardOnLoaded() { SetUsable(rewardVideoButton, true); }

void ChronologyUIController::AdRewardOnLoadedFailed()
{
    SetUsable(rewardVideoButton, false);
    // A retry still pending is stopped first, so repeated failures do not pile up several timers.
    StopRoutine(adRequestRoutine);
    adRequestRoutine = StartRoutine(AdRewardVideoReloadRoutine());
}

// One retry: wait, reset the video, let the frame end, request again. Another failure comes back
// through AdRewardOnLoadedFailed and starts the next wait, so the retries have no upper count.
engine::Routine ChronologyUIController::AdRewardVideoReloadRoutine()
{
    co_await engine::Wait::Seconds(ReloadDelaySeconds);
    AdExchangeRewardVideo::Instance().ReSet();
    co_await engine::Wait::EndOfFrame();
    StartAdRewardVideoRequestRoutine();
}

void ChronologyUIController::SetInformation()
{
    SetUsetDataInfo();
    SetText(adExchangeRewardText, TextFormat::Format(u"広告を見る(+{0}コイン)", Const::AdExchangeRewardVideoCoin));
    SetAdHideInfomation();
}

void ChronologyUIController::SetUsetDataInfo()
{
    const auto record = UserDataManager::Instance().UserData();
    SetText(playDaysText, TextFormat::Format(u"{0}日", record->PlayingDays()));
    // The pattern groups thousands: 12345 coins read 12,345枚.
    SetText(coinNumText, TextFormat::Format(u"{0:#,0}枚", record->Coin()));
    SetText(mileNumText, TextFormat::Format(u"{0:#,0}mi", record->Mile()));
}

// Shows the purchase button or the countdown, not both. visible refers to the button and is true
// once the limit has passed; the button can then be pressed if the coins at least equal the price.
void ChronologyUIController::SetAdHideInfomation()
{
    const auto record = UserDataManager::Instance().UserData();
    const DateTime limit = record->AdHideLimitTime();
    // At limit == now the ads still count as hidden, as UserDataManager::IsAdShow has it.
    const bool visible = limit < DateTime::Now();
    SetText(adHideCoinUseText, TextFormat::Format(u"{0}", Const::AdHideUseCoin));
    if (adHide24hButton) {
        adHide24hButton->gameObject().SetActive(visible);
        adHide24hButton->SetInteractable(record->Coin() >= Const::AdHideUseCoin);
    }
    SetText(adHideInfoText, visible ? u"広告を消す(24時間)" : u"広告非表示期間");
    if (!adHideTimeCounter)
        return;
    adHideTimeCounter->gameObject().SetActive(!visible);
    if (visible)
        return;
    adHideTimeCounter->SetTargetTime(limit);
    engine::Ref<ChronologyUIController> self(this);
    // When the time runs out the same method runs again to bring the button back, and the layout
    // is redone because the visible parts have changed.
    adHideTimeCounter->StartCountDown([self] {
        if (!self)
            return;
        self->SetAdHideInfomation();
        self->ReRunAreaLayout();
    });
}

void ChronologyUIController::ReRunAreaLayout()
{
    if (customAreaLayout)
        customAreaLayout->Initialize();
}

void ChronologyUIController::InitializeList()
{
    if (!listController)
        return;
    listController->LoadUserAchievement();
    listController->SetEnableInfiniteScroll(true);
}

void ChronologyUIController::OnClickAdHideButton()
{
    ConfirmPopupWindow* confirm = OverlayUIManager::Instance().F().Popup().OpenConfirm(
        u"確認", u"アプリ内で表示される広告を\n24時間消すことが出来ます。\nよろしいですか？");
    // The tap itself spends nothing; the purchase is tried only on OK.
    confirm->OnOkEvent.Add(*this, [this] { AdHideConfirmed(); });
}

void ChronologyUIController::AdHideConfirmed()
{
    // A refused purchase leaves the screen as it is: the banner stays and no analytics event is
    // sent.
    if (!UserDataManager::Instance().SetAdHideTime())
        return;
    SetInformation();
    AdExchangeBanner::Instance().DestroyBanner(false);
    ReRunAreaLayout();
    AnalyticsUtility::ReportClickAdHide24h();
}

void ChronologyUIController::OnClickAdRewardVideoButton()
{
    AdExchangeRewardVideo& video = AdExchangeRewardVideo::Instance();
    engine::Ref<ChronologyUIController> self(this);
    // Set for this tap before the video is started; AdRewardClosed clears it again. The int is not
    // used.
    video.OnAdClosedAfterHandler = [self](bool isReward, int) {
        if (self)
            self->AdRewardClosed(isReward);
    };
    video.UserOptToWatchAd();
    AnalyticsUtility::ReportClickAdExchangeRewardVideo();
}

void ChronologyUIController::AdRewardClosed(bool isReward)
{
    AdExchangeRewardVideo& video = AdExchangeRewardVideo::Instance();
    // One payment per tap: a second close report of the same video finds no handler.
    video.OnAdClosedAfterHandler = nullptr;
    if (isReward) {
        engine::Ref<ChronologyUIController> self(this);
        // The list is reloaded and restarted only when isAttained is true; otherwise the new
        // totals are enough.
        rewardResultPopup = UserDataManager::Instance().ShowGetCoinPopup(
            Const::AdExchangeRewardVideoCoin, u"", true, [self](bool isAttained) {
                if (!self)
                    return;
                self->SetInformation();
                if (isAttained && self->listController) {
                    self->InitializeList();
                    self->listController->ResetList();
                }
            });
        if (rewardResultPopup)
            rewardResultPopup->OnCloseEvent.Add(*this, [this] {
                rewardResultPopup = nullptr;
                SetInformation();
            });
        else
            SetInformation();
    }
    // Runs with or without a reward: the closed video is spent, so the button goes off until the
    // next one is loaded.
    SetUsable(rewardVideoButton, false);
    video.ReSet();
    StartAdRewardVideoRequestRoutine();
}

void ChronologyUIController::CloseRewardResultPopupWindow()
{
    if (!rewardResultPopup)
        return;
    rewardResultPopup->Close();
    // Clears the reference even if Close has not raised OnCloseEvent by now.
    rewardResultPopup = nullptr;
}

} // namespace game
