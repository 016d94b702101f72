/*
 * Builds the overlay canvas and hands its parts to OverlayUIManagerFunctions on the root, through
 * which they are reached afterwards. The helpers each create one child with its controller and
 * return that controller. Popup windows are not built here: the container receives templates to
 * make them from, and Register also files the same kinds of template under their paths.
 * Registration only stores the Build function, so the canvas itself comes into being when the
 * OverlayUI template is instantiated.
 */
#include "Views/Prefabs/OverlayUIPrefab.h"

#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/ImageFadeController.h"
#include "Controllers/Overlay/OverlayLoadingIndicatorController.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Core/GameObject.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Image.h"
#include "Views/ActivityIndicator.h"
#include "Views/Prefabs/ConfirmPopupWindowPrefab.h"
#include "Views/Prefabs/GetCoinPopupWindowPrefab.h"
#include "Views/Prefabs/PopupWrapPrefab.h"
#include "Views/Prefabs/ReleaseKanjiGamePopupWindowPrefab.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Prefabs/WebViewPopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

#include <cmath>
#include <numbers>
#include <string>

namespace game {
namespace {
// The ring measures 2 * (36 + 8) = 88 units across, which fits the holder of 120. Neighbouring dot
// centres lie about 27.6 apart, so dots of 16 do not touch.
constexpr int IndicatorDots = 8;
constexpr float IndicatorRadius = 36;
constexpr float IndicatorDot = 16;

// The controller sits on the holder and the black image on a child, so the two are separate
// objects linked by fadeImage.
ImageFadeController& BuildFade(engine::GameObject& root)
{
    engine::GameObject& holder = UiLayout::Fill(root, "Fade");
    auto& fade = *holder.AddComponent<ImageFadeController>();
    fade.fadeImage = &UiLayout::Backdrop(holder, "FadeImage", engine::Color::black());
    return fade;
}

// Adds the dots in clockwise order starting at the top, so neighbours in the dots list are also
// neighbours on the ring.
OverlayLoadingIndicatorController& BuildIndicator(engine::GameObject& root)
{
    engine::GameObject& holder = UiLayout::Centred(root, "LoadingIndicator", {120, 120});
    auto& indicator = *holder.AddComponent<OverlayLoadingIndicatorController>();
    for (int i = 0; i < IndicatorDots; ++i) {
        // Starts at a quarter turn and goes down by an eighth of a turn per dot: dot 0 is at (0,
        // 36) and dot 2 at (36, 0). The product is already a double when it is divided, so the
        // division does not truncate.
        const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * i / IndicatorDots;
        const engine::Vector2 at {static_cast<float>(IndicatorRadius * std::cos(angle)),
            static_cast<float>(IndicatorRadius * std::sin(angle))};
        engine::GameObject& dot =
            UiLayout::Centred(holder, "Dot" + std::to_string(i), {IndicatorDot, IndicatorDot}, at);
        auto* image = dot.AddComponent<engine::Image>();
        image->SetSprite(engine::SpriteLibrary::Shared().Load("Textures/UI/circle"));
        image->SetColor(Theme::Vermilion);
        indicator.dots.emplace_back(image);
    }
    // Switched off once everything is wired; the controller pointer returned stays usable while
    // the object is inactive.
    holder.SetActive(false);
    return indicator;
}

// The background is created before the layers, so it lies beneath the windows in them. It starts
// inactive, which leaves the scene undimmed while no popup is open.
OverlayPopupContainer& BuildPopups(engine::GameObject& root)
{
    engine::GameObject& holder = UiLayout::Fill(root, "PopupContainer");
    auto& container = *holder.AddComponent<OverlayPopupContainer>();
    engine::Image& background = UiLayout::Backdrop(holder, "Background", Theme::Dimming);
    background.gameObject().SetActive(false);
    container.backgroundImage = &background;
    // A layer's position in the vector equals the number in its name; later layers are created
    // later and so lie above earlier ones.
    for (int layer = 0; layer < OverlayUIPrefab::LayerCount; ++layer)
        container.layers.emplace_back(&UiLayout::Fill(holder, "Layer" + std::to_string(layer)).transform());
    container.popupWrapImage = PopupWrapPrefab::Template();
    container.simplePopupWindowPrefab = SimplePopupWindowPrefab::Template();
    container.confirmPopupWindowPrefab = ConfirmPopupWindowPrefab::Template();
    container.webViewPopupWindowGamePrefab = WebViewPopupWindowPrefab::Template();
    container.getCoinWindowPrefab = GetCoinPopupWindowPrefab::Template();
    container.releaseKanjiGameWindowPrefab = ReleaseKanjiGamePopupWindowPrefab::Template();
    return container;
}
} // namespace

// Has to run before anything looks up one of these paths in the template registry.
void OverlayUIPrefab::Register()
{
    engine::Template::Register(Path, engine::Template("OverlayUI", Build));
    engine::Template::Register(PopupWrapPrefab::Path, PopupWrapPrefab::Template());
    engine::Template::Register(SimplePopupWindowPrefab::Path, SimplePopupWindowPrefab::Template());
    engine::Template::Register(ConfirmPopupWindowPrefab::Path, ConfirmPopupWindowPrefab::Template());
    engine::Template::Register(WebViewPopupWindowPrefab::Path, WebViewPopupWindowPrefab::Template());
    engine::Template::Register(GetCoinPopupWindowPrefab::Path, GetCoinPopupWindowPrefab::Template());
    engine::Template::Register(ReleaseKanjiGamePopupWindowPrefab::Path, ReleaseKanjiGamePopupWindowPrefab::Template());
}

// The order of the calls sets the stacking, since later children lie above earlier ones: fade,
// loading indicator, activity indicator, then popups. Moving the fade after the popups would let
// it cover an open window.
void OverlayUIPrefab::Build(engine::GameObject& root)
{
    UiLayout::ScreenCanvas(root, SortingOrder);
    auto& functions = *root.AddComponent<OverlayUIManagerFunctions>();
    functions.overlayImageFadeController = &BuildFade(root);
    functions.loadingIndicatorController = &BuildIndicator(root);
    functions.activityIndicator = UiLayout::Fill(root, "ActivityIndicator").AddComponent<ActivityIndicator>();
    functions.popupContainer = &BuildPopups(root);
}

} // namespace game
