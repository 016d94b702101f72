/*
 * Builds the banner and the full-screen panel from code, each on a canvas of its own. Install sets
 * up the one static presenter, its event pump object and its registration with MobileAds.
 * ShowBanner and ShowPanel assemble their object trees from the small helpers, after dealing with
 * whatever was up before. AdPanelView receives the close callback, and the close button works
 * through that view.
 */
#include "Ads/UiAdPresenter.h"

#include "Ads/AdEventPump.h"
#include "Ads/AdPanelView.h"
#include "Ads/MobileAds.h"
#include "UI/Button.h"
#include "UI/Canvas.h"
#include "UI/GraphicRaycaster.h"
#include "UI/Image.h"
#include "UI/Screen.h"
#include "UI/Text.h"

namespace platform {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Screen pixels per unit of the 640-wide layout the game is drawn in.
float Scale() { return engine::Screen::width() > 0 ? engine::Screen::width() / 640.0f : 1.0f; }

// The sorting order decides what lies on top: the panel's 32001 puts it over the banner's 32000.
GameObject* MakeCanvas(const std::string& name, int sortingOrder)
{
    GameObject* object = GameObject::Create(name);
    object->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    object->AddComponent<engine::GraphicRaycaster>();
    engine::Object::DontDestroyOnLoad(object);
    return object;
}

// A child spanning its parent between the given anchors, inset by the offsets.
GameObject* MakeArea(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
    Vector2 offsetMin = {}, Vector2 offsetMax = {})
{
    GameObject* object = GameObject::Create(name, parent);
    // Anchors are fractions of the parent: {0, 0.35} to {1, 0.45} gives a full-width band a tenth
    // of its height.
    object->transform().SetAnchorMin(anchorMin);
    object->transform().SetAnchorMax(anchorMax);
    object->transform().SetOffsetMin(offsetMin);
    object->transform().SetOffsetMax(offsetMax);
    return object;
}

engine::Image* Fill(GameObject* object, Color color)
{
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* Label(GameObject* parent, const std::string& name, std::u16string text, int size, Color color)
{
    auto* label = MakeArea(name, parent, {0, 0}, {1, 1})->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    // Sizes are in layout units: on a 1280-pixel-wide screen the scale is 2, so 22 becomes 44.
    label->SetFontSize(static_cast<int>(size * Scale()));
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Text takes no touches itself, which leaves them to the image beneath, such as the close
    // button's.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace

UiAdPresenter& UiAdPresenter::Install()
{
    static UiAdPresenter presenter;
    // Repeated calls keep the pump while the reference still yields one. The registration below is
    // renewed each time, so Install also works after MobileAds::Reset.
    if (!presenter.pump_.get()) {
        GameObject* pump = GameObject::Create("AdService");
        pump->AddComponent<AdEventPump>();
        engine::Object::DontDestroyOnLoad(pump);
        presenter.pump_ = pump;
    }
    MobileAds::SetPresenter(&presenter);
    return presenter;
}

void UiAdPresenter::ShowBanner(const std::string&, AdPosition position, AdSize size)
{
    HideBanner();
    GameObject* canvas = MakeCanvas("AdBanner", kBannerSortingOrder);
    // Anchor and pivot share this value: 1 hangs the strip down from the top edge, 0 stands it on
    // the bottom edge.
    const float top = position == AdPosition::Top ? 1.0f : 0.0f;
    GameObject* strip = MakeArea("Strip", canvas, {0, top}, {1, top});
    strip->transform().SetPivot({0.5f, top});
    strip->transform().SetSizeDelta({0, static_cast<float>(size.height)});
    Fill(strip, {0.85f, 0.85f, 0.85f, 1});
    Label(strip, "Label", u"広告", 22, {0.35f, 0.35f, 0.35f, 1});
    banner_ = canvas;
}

void UiAdPresenter::HideBanner()
{
    if (GameObject* banner = banner_.get())
        engine::Object::Destroy(banner);
    banner_ = nullptr;
}

void UiAdPresenter::ShowPanel(AdFormat format, const std::string&, std::function<void(bool)> onClosed)
{
    // An earlier panel is closed through its view rather than simply dropped.
    if (AdPanelView* open = Panel())
        open->Close();
    GameObject* canvas = MakeCanvas("AdPanel", kPanelSortingOrder);
    GameObject* shade = MakeArea("Shade", canvas, {0, 0}, {1, 1});
    Fill(shade, {0.08f, 0.08f, 0.1f, 0.92f}); // takes every touch meant for the screen below
    Label(shade, "Title", format == AdFormat::Rewarded ? u"動画広告" : u"広告", 40, Color::white());
    GameObject* countdownArea = MakeArea("Countdown", shade, {0, 0.35f}, {1, 0.45f});
    auto* countdown = Label(countdownArea, "Label", u"", 26, {0.8f, 0.8f, 0.8f, 1});

    const float side = 72 * Scale();
    const float margin = 24 * Scale();
    // Both anchors sit in the top right corner, so the offsets alone give the size. At scale 1
    // they run from -96 to -24: a 72-pixel square, 24 pixels in from both edges.
    GameObject* close = MakeArea("Close", shade, {1, 1}, {1, 1}, {-margin - side, -margin - side}, {-margin, -margin});
    Fill(close, {1, 1, 1, 0.9f});
    Label(close, "Label", u"×", 44, Color::black());
    auto* view = canvas->AddComponent<AdPanelView>();
    close->AddComponent<engine::Button>()->onClick.Add(*view, [view] { view->Close(); });
    view->Open(format, countdown, std::move(onClosed));
    panel_ = canvas;
}

AdPanelView* UiAdPresenter::Panel() const
{
    GameObject* panel = panel_.get();
    // Null when there is no panel object, so callers must check.
    return panel ? panel->GetComponent<AdPanelView>() : nullptr;
}

} // namespace platform
