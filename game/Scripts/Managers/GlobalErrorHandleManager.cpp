/*
 * Listens to the engine's log while enabled and shows a popup when an exception is logged.
 * HandleLog filters by type and passes fixed texts to HandleErrorMessage, which logs them, opens
 * the popup on the overlay and attaches the shared OK action. That action captures nothing, so one
 * function object can serve successive popups.
 */
#include "Managers/GlobalErrorHandleManager.h"

#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Log/Debug.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Text/Utf.h"
#include "Time/Time.h"

#include <functional>

namespace game {
namespace {
// The OK action of every error popup: made once, shared by all.
const std::function<void()>& ReturnToTitle()
{
    static const std::function<void()> action = [] {
        // The popup stopped game time, so it has to run again before the title scene is loaded.
        engine::Time::SetTimeScale(1);
        using Transitions = SceneTransitionManager;
        Transitions::Instance().LoadAsync(Transitions::Scenes::Type::Title, Transitions::LoadType::Type::Simple,
            Transitions::DefaultFadeSeconds, Transitions::DefaultFadeSeconds, Transitions::FadeColorType::Type::Black);
    };
    return action;
}
} // namespace

void GlobalErrorHandleManager::OnEnable()
{
    subscription = engine::Debug::logMessageReceived().Add(
        *this, [this](const std::string& condition, const std::string& stackTrace, engine::LogType type) {
            HandleLog(condition, stackTrace, type);
        });
}

// The id kept from Add takes out exactly this listener, so enabling again does not leave two.
void GlobalErrorHandleManager::OnDisable() { engine::Debug::logMessageReceived().Remove(subscription); }

void GlobalErrorHandleManager::HandleLog(const std::string&, const std::string&, engine::LogType type)
{
    // Messages logged as errors open no popup. The lines HandleErrorMessage writes are not
    // exceptions either, so they cannot set off another popup if they come back through the
    // subscription.
    if (type == engine::LogType::Exception)
        HandleErrorMessage(u"エラー", u"予期せぬエラーが発生しました。");
}

void GlobalErrorHandleManager::HandleErrorMessage(const std::u16string& title, const std::u16string& message)
{
    engine::Debug::Log("[GlobalErrorHandleManager] handle error title: " + engine::ToUtf8(title) +
        " message: " + engine::ToUtf8(message));
    OverlayUIManagerFunctions* overlay = OverlayUIManager::Instance().FOrNull();
    // Without a part holder there is nowhere to show a popup, and the error ends up in the log
    // only.
    if (!overlay) {
        engine::Debug::LogError("[GlobalErrorHandleManager] no overlay to show the error popup on");
        return;
    }
    OverlayPopupContainer& popups = overlay->Popup();
    // One error popup at a time: if an exception is logged every frame, the first opens the window
    // and the rest are only logged while it is open.
    if (popups.CountErrorWindows() > 0)
        return;
    // Counted with the other time-stopping popups, so closing one of them leaves time stopped.
    SimplePopupWindow* window = popups.OpenSimpleError(title, message, true, true);
    window->OnOkEvent.Add(ReturnToTitle());
}

} // namespace game
