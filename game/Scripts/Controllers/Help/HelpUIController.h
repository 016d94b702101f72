#pragma once
// The manual's web view: created over viewRect (full width, between its top and bottom edges on the
// screen), loaded with the entry page and an optional anchor, hidden, and destroyed with the screen.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"

#include <string>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace platform {
class WebViewGraphic;
} // namespace platform

namespace game {

class CustomAreaLayout;

class HelpUIController final : public CustomBehaviour {
public:
    engine::Ref<CustomAreaLayout> customAreaLayout;
    engine::Ref<engine::RectTransform> viewRect;
    engine::Ref<platform::WebViewGraphic> webView;

    void Initialize() { InitWebView(); }
    void InitWebView();
    void ShowWebView(const std::string& hashTagId);
    void HideWebView();

    // The view's margins in screen pixels from the screen's top and bottom edges.
    struct Margins {
        int top = 0;
        int bottom = 0;
    };
    static Margins MarginsOf(const engine::RectTransform& rect);

protected:
    void OnDestroy() override;
};

} // namespace game
