/*
 * Lays a web view over a rectangle of the screen and drives its life. InitWebView creates the
 * object inactive, ShowWebView activates it and loads the entry page, and HideWebView merely
 * deactivates it, so it can be shown again. The object is created under the root canvas, not under
 * this controller, which is why OnDestroy destroys it explicitly. Showing, hiding and destroying
 * do nothing while webView is empty.
 */
#include "Controllers/Help/HelpUIController.h"

#include "Controllers/Help/PackagedFileData.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Framework/GameLog.h"
#include "Resources/Resources.h"
#include "Text/Utf.h"
#include "UI/Canvas.h"
#include "UI/RectTransformUtility.h"
#include "UI/Screen.h"
#include "WebViewGraphic.h"

namespace game {

HelpUIController::Margins HelpUIController::MarginsOf(const engine::RectTransform& rect)
{
    // Corner 0 is the bottom left and corner 2 the top right. Screen y grows upwards, so on a
    // screen 1920 high a rect from y 200 to y 1700 gives top 220 and bottom 200.
    const auto corners = rect.GetWorldCorners();
    const engine::Vector2 bottomLeft = engine::RectTransformUtility::WorldToScreenPoint(corners[0]);
    const engine::Vector2 topRight = engine::RectTransformUtility::WorldToScreenPoint(corners[2]);
    return {static_cast<int>(static_cast<float>(engine::Screen::height()) - topRight.y),
        static_cast<int>(bottomLeft.y)};
}

void HelpUIController::InitWebView()
{
    // Initialize and the state controller both call this; the second call finds webView set and
    // creates nothing.
    if (webView || !viewRect)
        return;
    engine::Canvas* canvas = viewRect->gameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas)
        return;
    canvas = canvas->rootCanvas();
    engine::GameObject& object = *engine::GameObject::Create("WebView", &canvas->gameObject());
    const Margins margins = MarginsOf(*viewRect);
    const float scale = canvas->scaleFactor();
    engine::RectTransform& rect = object.transform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // Offsets are in canvas units, so pixels are divided by the scale: 200 pixels at scale 2
    // become 100. The top offset is negative because it runs down from the upper anchor.
    rect.SetOffsetMin({0, static_cast<float>(margins.bottom) / scale});
    rect.SetOffsetMax({0, -static_cast<float>(margins.top) / scale});
    object.SetActive(false);
    webView = object.AddComponent<platform::WebViewGraphic>();
    webView->SetPagesFolder(engine::Resources::root() / PackagedFileData::Folder);
}

void HelpUIController::ShowWebView(const std::string& hashTagId)
{
    if (!webView)
        return;
    const std::string& page = PackagedFileData::EntryPage;
    GameLog::Log(u"ページの読み込みを開始しました: {0}", engine::ToUtf16(page));
    webView->gameObject().SetActive(true);
    // A failed load is only logged; the view stays active.
    if (webView->LoadPage(page, hashTagId))
        GameLog::Log(u"ページの読み込みが完了しました: {0}", engine::ToUtf16(page));
    else
        GameLog::Warning(u"エラーが発生しました: {0}", engine::ToUtf16(page));
}

void HelpUIController::HideWebView()
{
    if (webView)
        webView->gameObject().SetActive(false);
}

void HelpUIController::OnDestroy()
{
    if (webView)
        engine::Destroy(webView->gameObject());
}

} // namespace game
