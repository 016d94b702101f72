#pragma once
// The popup holder of an overlay: stacks windows on numbered layers (0 for every normal window, 2 for
// error and network windows, 1 unused), shows one dimming background while any window is open, wraps
// each window in a touch-blocking wrapper, and can stop game time while a window is open. Windows lie
// above the screen's banner area, lifted and scaled down as far as they need.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/GetCoinPopupWindow.h"
#include "Controllers/Commons/UI/Popup/ReleaseKanjiGamePopupWindow.h"
#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"
#include "Controllers/Commons/UI/Popup/WebViewPopupWindow.h"
#include "Core/GameObject.h"
#include "Core/Template.h"

#include <functional>
#include <vector>

namespace game {

class OverlayPopupContainer : public CustomBehaviour {
public:
    static constexpr int NormalLayer = 0;
    static constexpr int ErrorLayer = 2;

    engine::Ref<engine::Image> backgroundImage;
    std::vector<engine::Ref<engine::RectTransform>> layers;
    engine::Template popupWrapImage;
    engine::Template simplePopupWindowPrefab;
    engine::Template confirmPopupWindowPrefab;
    engine::Template webViewPopupWindowGamePrefab;
    engine::Template getCoinWindowPrefab;
    engine::Template releaseKanjiGameWindowPrefab;

    template <class T>
    T* Open(const engine::Template& prefab, int layerIndex);

    SimplePopupWindow* OpenSimple(
        const std::u16string& title, const std::u16string& description, bool autoClose = true, bool isStopTime = false);
    SimplePopupWindow* OpenSimpleError(
        const std::u16string& title, const std::u16string& description, bool autoClose = true, bool isStopTime = false);
    ConfirmPopupWindow* OpenConfirm(
        const std::u16string& title, const std::u16string& description, bool autoClose = true, bool isStopTime = false);
    WebViewPopupWindow* OpenLocalWebView(const std::u16string& title, const std::string& fileName = "manual_BEX42.html",
        const std::string& hashTagId = "", bool autoClose = true, std::function<void()> onClose = nullptr,
        bool isStopTime = false);
    GetCoinPopupWindow* OpenGetCoin(int getCoin, int carryCoin, bool autoClose = true);
    GetCoinPopupWindow* OpenGetCoinAchievement(
        const Achievement& achievement, int getCoin, int carryCoin, bool autoClose = true);
    // The released game is the achievement reward's number.
    ReleaseKanjiGamePopupWindow* OpenReleaseKanjiGame(const Achievement& achievement, bool autoClose = true);

    void CloseAll();
    int CountWindows() const;
    int CountErrorWindows() const;
    void OnWindowClose();
    void BackgroundOn();
    void BackgroundOff();

    // Windows open now that stopped game time; time runs again when the last of them closes.
    static int TimeStoppingWindows();

    // Keeps the layers above the banner area of the screen shown, and every window within them.
    void FitAboveBanner();

protected:
    void LateUpdate() override { FitAboveBanner(); }

private:
    engine::GameObject* CreateWindow(const engine::Template& prefab, int layerIndex);
    static void FitWindow(engine::RectTransform& wrapper, engine::RectTransform& window, float layerHeight, float banner);
    static void AddAutoClose(OkPopupWindow& window);
    static void ApplyStopTime(OverlayPopupWindow& window);

    static inline std::vector<engine::Ref<OverlayPopupWindow>> timeStoppers;
};

template <class T>
T* OverlayPopupContainer::Open(const engine::Template& prefab, int layerIndex)
{
    engine::GameObject* windowObject = CreateWindow(prefab, layerIndex);
    T* window = windowObject->GetComponent<T>();
    engine::Ref<engine::GameObject> wrapper(windowObject->transform().parent()->gameObject());
    window->OnCloseEvent.Add([wrapper] {
        if (wrapper)
            engine::Destroy(wrapper.get());
    });
    window->Initialize();
    engine::Ref<OverlayPopupContainer> self(this);
    window->OnCloseEvent.Add([self] {
        if (self)
            self->OnWindowClose();
    });
    return window;
}

} // namespace game
