#include "Controllers/Commons/UI/Popup/WebViewPopupWindow.h"

#include "Core/GameObject.h"
#include "LocalWebView.h"
#include "Log/Debug.h"
#include "Resources/Resources.h"
#include "Routines/Wait.h"
#include "UI/Image.h"
#include "UI/Text.h"

#include <algorithm>

namespace game {

WebViewPopupWindow::WebViewPopupWindow() = default;
WebViewPopupWindow::~WebViewPopupWindow() = default;

void WebViewPopupWindow::Initialize()
{
    OnOkEvent.Add(*this, [this] {
        HideWebView();
        webView.reset();
    });
}

void WebViewPopupWindow::SetText(const std::u16string& titleText) { title->SetText(titleText); }

void WebViewPopupWindow::ShowLocalWebViewStart(const std::string& fileName, const std::string& hashTagId)
{
    StartRoutine(PageRoutine(fileName, hashTagId));
}

engine::Routine WebViewPopupWindow::PageRoutine(std::string fileName, std::string hashTagId)
{
    co_await engine::Wait::EndOfFrame();
    if (!webView)
        InitWebView();
    ShowLocalWebView(fileName, hashTagId);
}

void WebViewPopupWindow::InitWebView()
{
    platform::LocalWebView::Settings settings;
    settings.pagesFolder = engine::Resources::root() / "Html";
    const engine::Rect area = viewRect->rect();
    settings.width = std::max(1, static_cast<int>(area.width));
    settings.height = std::max(1, static_cast<int>(area.height));
    webView = std::make_unique<platform::LocalWebView>(settings);
}

void WebViewPopupWindow::ShowLocalWebView(const std::string& fileName, const std::string& hashTagId)
{
    if (!webView->Open(fileName, hashTagId))
        engine::Debug::LogWarning("[WebViewPopupWindow] page not found: " + fileName);
    pageImage->gameObject().SetActive(true);
    ShowPage();
}

void WebViewPopupWindow::ShowPage()
{
    SDL_Surface* page = webView ? webView->Render() : nullptr;
    if (!page)
        return;
    pageImage->SetColor(engine::Color::white());
    pageImage->SetSprite(std::make_shared<engine::Sprite>("WebView", SDL_DuplicateSurface(page)));
}

void WebViewPopupWindow::ScrollPage(float units)
{
    if (!webView)
        return;
    webView->ScrollBy(static_cast<int>(units));
    ShowPage();
}

void WebViewPopupWindow::ClickPage(float x, float y)
{
    if (webView && webView->Click(static_cast<int>(x), static_cast<int>(y)))
        ShowPage();
}

void WebViewPopupWindow::HideWebView()
{
    if (webView && pageImage)
        pageImage->gameObject().SetActive(false);
}

} // namespace game
