/*
 * Divides a canvas's height between a game area and a banner area. The banner area is sized first,
 * because the game area gets what an active banner area leaves over. Requests follow the sizing,
 * since IsShowBunner reads the active state that the sizing sets. The layouts share a reference to
 * the one started last, which decides whether a layout being destroyed may take the banner with
 * it.
 */
#include "Views/Layout/CustomAreaLayoutBase.h"

#include "Ad/AdExchangeBanner.h"
#include "Ads/BannerView.h"
#include "Core/GameObject.h"
#include "Log/Debug.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "UI/CanvasScaler.h"
#include "UI/Screen.h"

#include <string>

namespace game {
namespace {
// Counts ads as hidden while there is no user data manager.
bool IsAdShow()
{
    const UserDataManager* user = UserDataManager::LastInstance();
    return user && user->IsAdShow();
}
} // namespace

float CustomAreaLayoutBase::Rate()
{
    // A negative rate means not yet computed. The first result is kept, so a later change of
    // screen size doesn't alter it.
    if (rate < 0) {
        rate = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
        engine::Debug::Log("[CustomAreaLayout] rate " + std::to_string(rate));
    }
    return rate;
}

// With ads hidden the banner, loaded or not, goes.
void CustomAreaLayoutBase::Initialize()
{
    ResetAdAreaHeight(false);
    // The banner is destroyed only when ads themselves are hidden; with ads on, a missing or
    // inactive banner area leaves an existing banner alone.
    if (IsShowBunner())
        AdExchangeBanner::Instance().RequestBanner();
    else if (AdExchangeBanner* banner = AdExchangeBanner::LastInstance(); banner && !IsAdShow())
        banner->DestroyBanner(false);
}

void CustomAreaLayoutBase::ResetAdAreaHeight(bool isIgnoreAdAreaHeight)
{
    // With the flag set while ads are hidden, the area takes the banner's height and becomes
    // active, yet IsShowBunner stays false and nothing is requested.
    setAdAreaHeight(IsAdShow() || isIgnoreAdAreaHeight ? MeasureBannerHeight() : 0);
    setGameAreaHeight();
}

// The height of a banner across the screen, measured on a throw-away banner, in canvas units.
float CustomAreaLayoutBase::MeasureBannerHeight() const
{
    const int screenWidth = engine::Screen::width();
    auto banner = platform::BannerView::Create(AdExchangeBanner::AdUnitId(),
        platform::AdSize::AnchoredAdaptive(screenWidth), platform::AdPosition::Bottom);
    const int pixelHeight = banner->GetHeightInPixels();
    banner->Destroy();
    // A reference width of 1080 on a 1440 pixel screen gives 0.75, so a 168 pixel banner takes 126
    // units. Without a scaler, pixels count as units.
    const float screenScale = mainCanvasScaler ? mainCanvasScaler->referenceResolution().x / screenWidth : 1.0f;
    engine::Debug::Log("[CustomAreaLayout] banner " + std::to_string(pixelHeight) + " px, screen scale " +
        std::to_string(screenScale));
    return static_cast<float>(pixelHeight) * screenScale;
}

bool CustomAreaLayoutBase::IsShowBunner() const
{
    return IsAdShow() && adArea && adArea->gameObject().activeSelf();
}

void CustomAreaLayoutBase::setAdAreaHeight(float height)
{
    if (!adArea)
        return;
    adArea->SetSizeDelta({adArea->sizeDelta().x, height});
    // Height 0 switches the area off, which also stops setGameAreaHeight from subtracting it.
    adArea->gameObject().SetActive(height > 0);
}

void CustomAreaLayoutBase::setGameAreaHeight()
{
    if (!gameArea)
        return;
    float height = CanvasHeight();
    if (adArea && adArea->gameObject().activeSelf())
        height -= adArea->sizeDelta().y;
    gameArea->SetSizeDelta({gameArea->sizeDelta().x, height});
}

void CustomAreaLayoutBase::lastSetting()
{
    setGameAreaHeight();
    if (IsShowBunner())
        AdExchangeBanner::Instance().RequestBanner();
}

// The canvas's height in canvas units under its scaler on the current screen.
float CustomAreaLayoutBase::CanvasHeight() const
{
    // With a scaler the height follows from the screen: 2400 pixels at scale 2 make 1200 units.
    // Without one the canvas's own rect is used, or 0 if there is no canvas.
    if (!mainCanvasScaler)
        return mainCanvas ? mainCanvas->rect().height : 0;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    return height / mainCanvasScaler->ScaleFor(width, height);
}

float CustomAreaLayoutBase::GetDpiHeight(float canvasHeight) const
{
    if (!mainCanvasScaler)
        return canvasHeight;
    // Divides by the factor that MeasureBannerHeight multiplies by: 126 units at 0.75 are 168
    // pixels again.
    return canvasHeight / (mainCanvasScaler->referenceResolution().x / static_cast<float>(engine::Screen::width()));
}

void CustomAreaLayoutBase::OnDestroy()
{
    // An empty reference doesn't block the removal; only another layout does.
    if (newest && newest.get() != this)
        return;
    if (IsShowBunner())
        if (AdExchangeBanner* banner = AdExchangeBanner::LastInstance())
            banner->DestroyBanner(true);
}

void CustomAreaLayoutBase::MakeAreas(engine::GameObject& canvas, CustomAreaLayoutBase& layout)
{
    // Canvas and scaler are set first because CanvasHeight reads them below.
    layout.mainCanvas = canvas.transform();
    layout.mainCanvasScaler = canvas.GetComponent<engine::CanvasScaler>();
    engine::RectTransform& game = engine::GameObject::Create("GameArea", &canvas)->transform();
    // Both vertical anchors sit on one edge, so the size delta's y is the height itself, while the
    // stretched x makes 0 mean full width. The top pivot keeps the upper edge in place when the
    // height changes; the banner area mirrors this at the bottom.
    game.SetAnchorMin({0, 1});
    game.SetAnchorMax({1, 1});
    game.SetPivot({0.5f, 1});
    game.SetSizeDelta({0, layout.CanvasHeight()});
    layout.gameArea = game;
    engine::GameObject& adObject = *engine::GameObject::Create("AdArea", &canvas);
    engine::RectTransform& ad = adObject.transform();
    ad.SetAnchorMin({0, 0});
    ad.SetAnchorMax({1, 0});
    ad.SetPivot({0.5f, 0});
    ad.SetSizeDelta({0, 0});
    layout.adArea = ad;
}

} // namespace game
