/*
 * Starts loading a page after the window is opened and takes it down again on OK. Without a
 * pageImage the window still works, showing no page.
 */
#include "Controllers/Commons/UI/Popup/WebViewPopupWindow.h"

#include "Core/GameObject.h"
#include "Log/Debug.h"
#include "Resources/Resources.h"
#include "Routines/Wait.h"
#include "UI/Text.h"

namespace game {

void WebViewPopupWindow::Initialize()
{
    // Registered during Open, ahead of the auto-close listener, so the page is hidden and unloaded
    // before the window closes. A direct Close does not run it.
    OnOkEvent.Add(*this, [this] {
        HideWebView();
        if (pageImage)
            pageImage->Unload();
    });
}

void WebViewPopupWindow::SetText(const std::u16string& titleText) { title->SetText(titleText); }

void WebViewPopupWindow::ShowLocalWebViewStart(const std::string& fileName, const std::string& hashTagId)
{
    StartRoutine(PageRoutine(fileName, hashTagId));
}

// The page opens once the window has its place on the screen.
engine::Routine WebViewPopupWindow::PageRoutine(std::string fileName, std::string hashTagId)
{
    // The routine holds its own copies of both strings, so they outlast the caller's arguments
    // across this wait.
    co_await engine::Wait::EndOfFrame();
    ShowLocalWebView(fileName, hashTagId);
}

void WebViewPopupWindow::ShowLocalWebView(const std::string& fileName, const std::string& hashTagId)
{
    if (!pageImage)
        return;
    pageImage->gameObject().SetActive(true);
    pageImage->SetPagesFolder(engine::Resources::root() / "Html");
    // A failed load is only logged; the window stays open.
    if (!pageImage->LoadPage(fileName, hashTagId))
        engine::Debug::LogWarning("[WebViewPopupWindow] page not found: " + fileName);
}

void WebViewPopupWindow::HideWebView()
{
    if (pageImage)
        pageImage->gameObject().SetActive(false);
}

} // namespace game
