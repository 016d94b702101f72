/*
 * Opens each window inside its own wrapper on a layer, fills it, and ties its closing to listeners
 * on the window's events. Open connects wrapper removal and the background check first; the
 * Open... methods then add auto-close and time stopping, so those listeners run later. Counting
 * wrappers decides when the background goes off. The list of time-stopping windows is shared by
 * all containers, and every late update fits the open windows above the banner again.
 */
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"

#include "Time/Time.h"
#include "UI/Image.h"
#include "Views/Layout/CustomAreaLayout.h"

#include <algorithm>
#include <memory>

namespace game {

// Turns the background on and returns the window, not its wrapper; Open reaches the wrapper
// through the window's parent. An index outside layers makes at() throw.
engine::GameObject* OverlayPopupContainer::CreateWindow(const engine::Template& prefab, int layerIndex)
{
    BackgroundOn();
    engine::GameObject* wrapper = engine::Object::Instantiate(popupWrapImage, layers.at(layerIndex).get());
    wrapper->SetActive(true);
    return engine::Object::Instantiate(prefab, wrapper);
}

SimplePopupWindow* OverlayPopupContainer::OpenSimple(
    const std::u16string& title, const std::u16string& description, bool autoClose, bool isStopTime)
{
    auto* window = Open<SimplePopupWindow>(simplePopupWindowPrefab, NormalLayer);
    window->SetText(title, description);
    // Added after Open has run Initialize, so OK listeners the window registers there come before
    // the one that closes it.
    if (autoClose)
        AddAutoClose(*window);
    if (isStopTime)
        ApplyStopTime(*window);
    return window;
}

SimplePopupWindow* OverlayPopupContainer::OpenSimpleError(
    const std::u16string& title, const std::u16string& description, bool autoClose, bool isStopTime)
{
    auto* window = Open<SimplePopupWindow>(simplePopupWindowPrefab, ErrorLayer);
    window->SetText(title, description);
    if (autoClose)
        AddAutoClose(*window);
    if (isStopTime)
        ApplyStopTime(*window);
    return window;
}

ConfirmPopupWindow* OverlayPopupContainer::OpenConfirm(
    const std::u16string& title, const std::u16string& description, bool autoClose, bool isStopTime)
{
    auto* window = Open<ConfirmPopupWindow>(confirmPopupWindowPrefab, NormalLayer);
    window->SetText(title, description);
    if (autoClose) {
        AddAutoClose(*window);
        // Cancel needs its own closing listener, as AddAutoClose covers OK only. The Ref is tested
        // because the window may be gone by the time the event fires.
        engine::Ref<ConfirmPopupWindow> closing(window);
        window->OnCancelEvent.Add([closing] {
            if (closing)
                closing->Close();
        });
    }
    if (isStopTime)
        ApplyStopTime(*window);
    return window;
}

WebViewPopupWindow* OverlayPopupContainer::OpenLocalWebView(const std::u16string& title, const std::string& fileName,
    const std::string& hashTagId, bool autoClose, std::function<void()> onClose, bool isStopTime)
{
    auto* window = Open<WebViewPopupWindow>(webViewPopupWindowGamePrefab, NormalLayer);
    window->SetText(title);
    window->ShowLocalWebViewStart(fileName, hashTagId);
    // Runs after the container's own close listeners but before the one ApplyStopTime adds below,
    // so game time is still stopped during onClose.
    if (onClose)
        window->OnCloseEvent.Add(std::move(onClose));
    if (autoClose)
        AddAutoClose(*window);
    if (isStopTime)
        ApplyStopTime(*window);
    return window;
}

GetCoinPopupWindow* OverlayPopupContainer::OpenGetCoin(int getCoin, int carryCoin, bool autoClose)
{
    auto* window = Open<GetCoinPopupWindow>(getCoinWindowPrefab, NormalLayer);
    window->SetCoin(getCoin, carryCoin);
    if (autoClose)
        AddAutoClose(*window);
    return window;
}

GetCoinPopupWindow* OverlayPopupContainer::OpenGetCoinAchievement(
    const Achievement& achievement, int getCoin, int carryCoin, bool autoClose)
{
    auto* window = Open<GetCoinPopupWindow>(getCoinWindowPrefab, NormalLayer);
    window->SetAchievement(achievement, getCoin, carryCoin);
    if (autoClose)
        AddAutoClose(*window);
    return window;
}

ReleaseKanjiGamePopupWindow* OverlayPopupContainer::OpenReleaseKanjiGame(const Achievement& achievement, bool autoClose)
{
    auto* window = Open<ReleaseKanjiGamePopupWindow>(releaseKanjiGameWindowPrefab, NormalLayer);
    window->SetAchievement(achievement);
    if (autoClose)
        AddAutoClose(*window);
    return window;
}

void OverlayPopupContainer::CloseAll()
{
    for (const auto& layer : layers) {
        if (!layer)
            continue;
        // The wrappers are collected first because closing windows can change the layer's children
        // while they are being walked. The Refs then skip any wrapper that an earlier close
        // listener has destroyed.
        std::vector<engine::Ref<engine::RectTransform>> wrappers;
        for (int i = 0; i < layer->childCount(); ++i)
            wrappers.emplace_back(layer->GetChild(i));
        for (const auto& wrapper : wrappers)
            if (wrapper)
                if (auto* window = wrapper->GetComponentInChildren<OverlayPopupWindow>(true))
                    window->Close();
    }
    // Switched off directly, without relying on the wrapper count each closing window saw.
    BackgroundOff();
}

int OverlayPopupContainer::CountWindows() const
{
    int count = 0;
    // Each child of a layer is one window's wrapper, so the children are the windows.
    for (const auto& layer : layers)
        if (layer)
            count += layer->childCount();
    return count;
}

int OverlayPopupContainer::CountErrorWindows() const
{
    // The size is tested before indexing; a list too short for the error layer, or an unset layer,
    // counts as 0.
    return ErrorLayer < static_cast<int>(layers.size()) && layers[ErrorLayer] ? layers[ErrorLayer]->childCount() : 0;
}

void OverlayPopupContainer::OnWindowClose()
{
    // Called from a close listener, where a remaining count of 1 is taken to be the closing
    // window's own wrapper. With 2 wrappers another window is still open and the background stays.
    if (CountWindows() < 2)
        BackgroundOff();
}

void OverlayPopupContainer::BackgroundOn() { backgroundImage->gameObject().SetActive(true); }

void OverlayPopupContainer::BackgroundOff() { backgroundImage->gameObject().SetActive(false); }

void OverlayPopupContainer::AddAutoClose(OkPopupWindow& window)
{
    engine::Ref<OkPopupWindow> closing(&window);
    window.OnOkEvent.Add([closing] {
        if (closing)
            closing->Close();
    });
}

void OverlayPopupContainer::ApplyStopTime(OverlayPopupWindow& window)
{
    // The window is listed before time stops. If A and B both stop time, closing A leaves B listed
    // and the scale at 0; closing B empties the list and sets it to 1.
    timeStoppers.emplace_back(&window);
    engine::Time::SetTimeScale(0);
    // Kept only to compare addresses, never dereferenced.
    const OverlayPopupWindow* closing = &window;
    window.OnCloseEvent.Add([closing] {
        std::erase_if(timeStoppers,
            [closing](const engine::Ref<OverlayPopupWindow>& stopper) { return !stopper || stopper.get() == closing; });
        if (timeStoppers.empty())
            engine::Time::SetTimeScale(1);
    });
}

int OverlayPopupContainer::TimeStoppingWindows()
{
    // Entries whose window is already gone are dropped first, so they are not counted.
    std::erase_if(timeStoppers, [](const engine::Ref<OverlayPopupWindow>& stopper) { return !stopper; });
    return static_cast<int>(timeStoppers.size());
}

namespace {
constexpr float WindowMargin = 12;

float BannerAreaHeight()
{
    const CustomAreaLayout* layout = CustomAreaLayout::LastInstance();
    // 0 when there is no layout, the banner is hidden or its area is unset; FitWindow then keeps
    // no banner space.
    return layout && layout->IsShowBunner() && layout->adArea ? layout->adArea->rect().height : 0;
}
} // namespace

void OverlayPopupContainer::FitAboveBanner()
{
    const float banner = BannerAreaHeight();
    for (const auto& layer : layers) {
        if (!layer)
            continue;
        const float height = layer->rect().height;
        // A wrapper's first child is its window; an empty wrapper is skipped.
        for (int i = 0; i < layer->childCount(); ++i)
            if (engine::RectTransform* wrapper = layer->GetChild(i); wrapper && wrapper->childCount() > 0)
                FitWindow(*wrapper, *wrapper->GetChild(0), height, banner);
    }
}

// Scales the window down to the room above the banner area and lifts its wrapper just enough that the
// window's lower edge clears that area.
void OverlayPopupContainer::FitWindow(
    engine::RectTransform& wrapper, engine::RectTransform& window, float layerHeight, float banner)
{
    // With a layer 624 high and a banner of 100, room is 624 - 100 - 24 = 500, so a window 1000
    // high gets scale 0.5. A window that fits, or a room of 0 or less, gives 1.
    const float room = layerHeight - banner - 2 * WindowMargin;
    const float height = window.rect().height;
    const float scale = height > room && room > 0 ? room / height : 1.0f;
    // This runs every frame, so values are set only when they differ.
    if (window.localScale().x != scale)
        window.SetLocalScale({scale, scale, 1});
    // Edges are measured from the layer's centre. In the same example, a centred window has its
    // bottom at -250 and the lowest allowed edge is -312 + 112 = -200, so the lift is 50. Without
    // a banner the limit is the layer's own lower edge.
    const float bottom = window.localPosition().y + window.rect().yMin() * scale;
    const float lowest = -layerHeight / 2 + (banner > 0 ? banner + WindowMargin : 0);
    const float lift = std::max(0.0f, lowest - bottom);
    if (wrapper.offsetMin().y != lift) {
        // Equal offsets move the wrapper without resizing it. The window's position inside it
        // stays the same, so lifts do not add up from frame to frame.
        wrapper.SetOffsetMin({0, lift});
        wrapper.SetOffsetMax({0, lift});
    }
}

} // namespace game
