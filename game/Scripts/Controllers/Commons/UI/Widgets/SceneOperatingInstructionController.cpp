/*
 * Chooses a how-to page and opens it in a web view popup with game time stopped. InitializeIndex,
 * when used, must come before InitilizeOpen, which reads webViewName and compares it with the
 * player record. Both the first-visit and the button route go through OpenWebViewPopup.
 */
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"

#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Popup/WebViewPopupWindow.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Resources/Resources.h"

#include <filesystem>

namespace game {

void SceneOperatingInstructionController::InitializeIndex(int webViewIndex)
{
    // With 3 names, 0 to 2 are accepted.
    if (webViewIndex < 0 || webViewIndex >= static_cast<int>(webViewNames.size())) {
        GameLog::Log(u"[SceneOperatingInstruction] no page at index {0}", webViewIndex);
        return;
    }
    webViewName = webViewNames[static_cast<std::size_t>(webViewIndex)];
}

void SceneOperatingInstructionController::InitilizeOpen(std::function<void()> callback)
{
    // The record uses the requested name even when ShownPage substitutes the fallback, so each
    // screen keeps its own mark.
    const std::u16string page = engine::ToUtf16(webViewName);
    const bool opened = UserDataManager::Instance().IsOpendOperatingInstruction(page);
    GameLog::Log(u"[SceneOperatingInstruction] {0} opened:{1}", page, opened);
    // Returning here also means callback is not called.
    if (opened)
        return;
    // Opened without the callback, which is added further down so that it runs after the page has
    // been recorded as seen.
    OpenWebViewPopup();
    // Recorded even when the scene is left with the page open (its close comes after this screen).
    webViewPopup->OnCloseEvent.Add([page] {
        if (UserDataManager* users = UserDataManager::LastInstance())
            users->SetOpendOperatingInstruction(page, 1);
    });
    if (callback)
        webViewPopup->OnCloseEvent.Add(*this, std::move(callback));
}

void SceneOperatingInstructionController::OpenWebViewPopup(std::function<void()> callback)
{
    OverlayPopupContainer& popups = OverlayUIManager::Instance().F().Popup();
    // OK closes the popup, and time stays stopped until it closes.
    webViewPopup = popups.OpenLocalWebView(u"操作説明", ShownPage(webViewName), "", true, nullptr, true);
    if (callback)
        webViewPopup->OnCloseEvent.Add(*this, std::move(callback));
}

void SceneOperatingInstructionController::CloseWebViewPopup()
{
    // Gives null when no popup is held or it has already gone, so calling this again does nothing.
    WebViewPopupWindow* window = webViewPopup.get();
    if (window == nullptr)
        return;
    // Close does not raise the OK event that normally hides the page, so it is hidden here first.
    window->HideWebView();
    window->Close();
    webViewPopup = nullptr;
}

std::string SceneOperatingInstructionController::ShownPage(const std::string& pageName)
{
    std::error_code error;
    // With the error code overload, a file system error gives false instead of an exception, and
    // the fallback is shown; an empty name ends there too.
    const bool packaged =
        !pageName.empty() && std::filesystem::is_regular_file(engine::Resources::root() / "Html" / pageName, error);
    if (!packaged)
        GameLog::Log(u"[SceneOperatingInstruction] page {0} not packaged; showing the general page",
            engine::ToUtf16(pageName));
    return packaged ? pageName : Pages::Fallback;
}

} // namespace game
