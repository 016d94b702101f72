/*
 * Carries a screen from invisible to shown. Awake sets the alpha to 0, Start registers the
 * controller with the transition manager and runs LoadRoutine through WaitLoad, and EndOfLoading
 * raises the alpha, closes the loading phase and calls OnReady. The slides work on the first
 * child's anchored position and raise the same alpha. LoadAdRoutine and WaitAdClosed share
 * isAdClosed: the first clears it and installs the handler that sets it, the second polls it, so
 * they must run in that order.
 */
#include "Controllers/Commons/SceneStateController.h"

#include "Ad/AdExchangeInterstitial.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"
#include "Core/GameObject.h"
#include "Log/Debug.h"
#include "Managers/PopupUIManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Scene/Scene.h"
#include "Managers/SceneTransitionManager.h"
#include "Routines/Wait.h"
#include "Time/WallClock.h"
#include "Tweens/Tween.h"
#include "UI/CanvasGroup.h"
#include "Utility/NetworkCheckUtility.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace game {
namespace {
constexpr auto AdLoadTimeout = std::chrono::milliseconds(1000);
}

void SceneStateController::Awake()
{
    canvasGroup = GetComponentOrAddComponent<engine::CanvasGroup>();
    canvasGroup->SetAlpha(0);
    // Without a child childRectTransform stays null. SetMoveValue tolerates that, but MoveTo and
    // MoveFrom read the position directly and need the child.
    if (transform().childCount() > 0)
        childRectTransform = transform().GetChild(0);
}

void SceneStateController::Start()
{
    // Cleared before the routine starts, because LoadRoutine is what sets it to true and
    // EndOfLoading tests it.
    SetFinishLoading(false);
    SceneTransitionManager& transitions = SceneTransitionManager::Instance();
    transitions.ApplyCurrentSceneState(this);
    transitions.ApplyBeginLoading(SceneTransitionManager::LoadType::Type::Normal, 0);
    StartRoutine(WaitLoad([this] { EndOfLoading(); }));
}

void SceneStateController::CheckNetworkAvailable()
{
    const auto* user = UserDataManager::LastInstance();
    // With no user data manager the whole condition is false, so the network counts as available
    // without being checked.
    isNetworkAvailable = user && user->IsAdShow() ? NetworkCheckUtility::CheckNetworkAvailable() : true;
}

// Returns null when the overlay functions do not exist, so callers must test the result. Without a
// valid prefab it falls back to the general error popup.
SimplePopupWindow* SceneStateController::OpenNetworkCheckPopup()
{
    OverlayUIManagerFunctions* overlay = PopupUIManager::Instance().FOrNull();
    if (!overlay)
        return nullptr;
    OverlayPopupContainer& popups = overlay->Popup();
    if (networkCheckPopupPrefab.IsValid()) {
        auto* window = popups.Open<SimplePopupWindow>(networkCheckPopupPrefab, OverlayPopupContainer::ErrorLayer);
        window->OnOkEvent.Add(*window, [window] { window->Close(); });
        return window;
    }
    return popups.OpenSimpleError(u"通信エラー", u"ネットワークに接続できません。\n接続を確かめてから、もう一度お試しください。");
}

void SceneStateController::Load(Callback callback) { StartRoutine(WaitLoad(std::move(callback))); }

// The callback is taken by value so that it lives in the coroutine while LoadRoutine is suspended.
engine::Routine SceneStateController::WaitLoad(Callback callback)
{
    co_await LoadRoutine();
    callback();
}

void SceneStateController::EndOfLoading()
{
    if (!FinishLoading()) {
        // A screen that never shows would hold the transition for ever: the error popup leads back to Title.
        const std::string screen = gameObject().scene().name();
        engine::Debug::LogError("[SceneStateController] " + screen + " ended its loading without finishing it");
        // The exception is only logged, not thrown. The return below leaves the alpha at 0 and
        // skips both ApplyEndLoading and OnReady.
        engine::Debug::LogException(std::logic_error("the loading of " + screen + " never finished"));
        return;
    }
    SetAlphaCanvasGroup(1);
    // The manager holds the callback, and this controller may be destroyed before it runs, so the
    // lambda goes through a Ref and not through this.
    engine::Ref<SceneStateController> self(this);
    SceneTransitionManager::Instance().ApplyEndLoading([self] {
        if (self)
            self->OnEndLoading();
    });
    OnReady();
}

void SceneStateController::MoveTo(engine::Vector2 toAnchorPosition, float time)
{
    StartTween(childRectTransform->anchoredPosition(), toAnchorPosition, time);
}

// The reverse of MoveTo: the child jumps to the given position and slides back to where it is now.
// With the child at (0, 0), a from of (1080, 0) starts it 1080 units to the right and ends it at
// (0, 0).
void SceneStateController::MoveFrom(engine::Vector2 fromAnchorPosition, float time)
{
    StartTween(fromAnchorPosition, childRectTransform->anchoredPosition(), time);
}

void SceneStateController::StartTween(engine::Vector2 from, engine::Vector2 to, float time)
{
    // Stays false until the tween's onComplete, so a caller can poll IsMoveComplete after starting
    // a slide.
    isMoveComplete = false;
    // The start position is set before the alpha is raised, so the scene does not show for a
    // moment at its old place.
    SetMoveValue(from);
    SetAlphaCanvasGroup(1);
    engine::TweenSpec<engine::Vector2> tween;
    tween.from = from;
    tween.to = to;
    tween.seconds = time;
    tween.ease = engine::Ease::Linear;
    tween.onUpdate = [this](engine::Vector2 pos) { SetMoveValue(pos); };
    tween.onComplete = [this] { OnComplete(); };
    engine::Tween::Value(*this, tween);
}

void SceneStateController::SetAlphaCanvasGroup(float alpha)
{
    if (canvasGroup)
        canvasGroup->SetAlpha(alpha);
}

void SceneStateController::SetMoveValue(engine::Vector2 pos)
{
    if (childRectTransform)
        childRectTransform->SetAnchoredPosition(pos);
}

// Requests an interstitial and waits for it to load, to fail or to run out of time. Success leaves
// isShowAdInterstitial as the caller set it; failure clears it.
engine::Routine SceneStateController::LoadAdRoutine()
{
    // Shared with the handlers through a shared_ptr, because the ad object keeps them after this
    // routine has ended and they may still write the flags.
    struct Waiting {
        bool isLoaded = false;
        bool isFailed = false;
    };
    // A close left over from an earlier ad would otherwise end the next WaitAdClosed at once.
    isAdClosed = false;
    const auto startTime = engine::WallClock::Now();
    AdExchangeInterstitial& ad = AdExchangeInterstitial::Instance();
    auto waiting = std::make_shared<Waiting>();
    waiting->isFailed = ad.IsFailed();
    engine::Ref<SceneStateController> self(this);
    ad.OnAdLoadedHandler = [waiting] { waiting->isLoaded = true; };
    ad.OnAdFailedToLoadHandler = [waiting] { waiting->isFailed = true; };
    ad.OnAdClosedHandler = [self] {
        if (self)
            self->isAdClosed = true;
    };
    // The handlers are in place before the request, so an early answer finds them. A true result
    // here skips the wait loop altogether.
    waiting->isLoaded = ad.RequestInterstitial(true);
    while (!waiting->isLoaded && !waiting->isFailed) {
        co_await engine::Wait::EndOfFrame();
        // Tested once per frame after the wait: with frames ending at 990 ms and 1010 ms the
        // request fails at 1010 ms, even if the ad was loaded during that last frame.
        if (engine::WallClock::Now() - startTime >= AdLoadTimeout)
            waiting->isFailed = true;
    }
    if (waiting->isFailed)
        isShowAdInterstitial = false;
}

// Has no time limit: the callback runs only once OnAdClosedHandler has set the flag, so start this
// only when an ad is going to be shown.
engine::Routine SceneStateController::WaitAdClosed(Callback callback)
{
    while (!isAdClosed)
        co_await engine::Wait::EndOfFrame();
    callback();
}

} // namespace game
