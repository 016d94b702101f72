/*
 * Builds the web page popup with a PopupWindowFrame, using a plain row of fixed height as the page
 * area. The window component receives the title, the page graphic and the button's text.
 */
#include "Views/Prefabs/WebViewPopupWindowPrefab.h"

#include "Controllers/Commons/UI/Popup/WebViewPopupWindow.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Prefabs/PopupWindowFrame.h"
#include "Views/Theme/Theme.h"

namespace game {
namespace {
constexpr float WindowWidth = 600;
constexpr float PageHeight = 760;
} // namespace

engine::Template WebViewPopupWindowPrefab::Template() { return engine::Template("WebViewPopupWindow", Build); }

void WebViewPopupWindowPrefab::Build(engine::GameObject& root)
{
    auto* window = root.AddComponent<WebViewPopupWindow>();
    PopupWindowFrame frame(root, WindowWidth);
    window->title = &frame.Title(u"");
    engine::GameObject& page = frame.column().Row("ViewRect", PageHeight);
    // The ground is created before the page, so the page is drawn over it.
    UiLayout::Backdrop(page, "PageGround", Theme::OnAccent);
    engine::GameObject& view = UiLayout::Fill(page, "Page");
    // The page starts inactive, and the area shows just the ground until the page is activated.
    view.SetActive(false);
    window->pageImage = view.AddComponent<platform::WebViewGraphic>();
    engine::Button& ok = frame.OneButton(u"OK");
    window->okButtonText = &UiLayout::ButtonLabel(ok);
    ok.onClick.Add(*window, [window] { window->OnOk(); });
    frame.Finish();
}

} // namespace game
