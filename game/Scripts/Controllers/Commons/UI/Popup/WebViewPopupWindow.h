#pragma once
// A window showing one of the packaged HTML pages in the platform's web view, drawn into the page area.
#include "Controllers/Commons/UI/Popup/OkPopupWindow.h"
#include "Routines/Routine.h"
#include "WebViewGraphic.h"

#include <string>

namespace game {

class WebViewPopupWindow : public OkPopupWindow {
public:
    engine::Ref<engine::Text> title;
    // The page area's web view: it draws the page, scrolls when dragged and follows tapped links.
    engine::Ref<platform::WebViewGraphic> pageImage;

    void Initialize() override;
    void SetText(const std::u16string& titleText);
    void ShowLocalWebViewStart(const std::string& fileName, const std::string& hashTagId);
    void HideWebView();

    platform::LocalWebView* nativeWebView() const { return pageImage ? pageImage->view() : nullptr; }

private:
    engine::Routine PageRoutine(std::string fileName, std::string hashTagId);
    void ShowLocalWebView(const std::string& fileName, const std::string& hashTagId);
};

} // namespace game
