#pragma once
// A window showing one of the packaged HTML pages in the platform's web view, drawn into the page area.
#include "Controllers/Commons/UI/Popup/OkPopupWindow.h"
#include "Routines/Routine.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace platform {
class LocalWebView;
}

namespace game {

class WebViewPopupWindow : public OkPopupWindow {
public:
    engine::Ref<engine::Text> title;
    // The page area; the page is drawn into pageImage, which fills it.
    engine::Ref<engine::RectTransform> viewRect;
    engine::Ref<engine::Image> pageImage;

    WebViewPopupWindow();
    ~WebViewPopupWindow() override;

    void Initialize() override;
    void SetText(const std::u16string& titleText);
    void ShowLocalWebViewStart(const std::string& fileName, const std::string& hashTagId);
    void HideWebView();
    // Scrolls the page by a number of canvas units (positive: further down the page).
    void ScrollPage(float units);
    // A tap at a point of the page (canvas units from its top left): follows a link there.
    void ClickPage(float x, float y);

    platform::LocalWebView* nativeWebView() const { return webView.get(); }

private:
    engine::Routine PageRoutine(std::string fileName, std::string hashTagId);
    void InitWebView();
    void ShowLocalWebView(const std::string& fileName, const std::string& hashTagId);
    void ShowPage();

    std::unique_ptr<platform::LocalWebView> webView;
};

} // namespace game
