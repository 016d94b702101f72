#pragma once

#include "Input/EventHandlers.h"
#include "LocalWebView.h"
#include "UI/Graphic.h"

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// The web view as a UI element: draws a local HTML page into its rectangle,
// scrolls when dragged or under the mouse wheel, and follows the links it is tapped on.
class WebViewGraphic final : public engine::Graphic,
                             public engine::IPointerClickHandler,
                             public engine::IDragHandler,
                             public engine::IScrollHandler {
public:
    // A page of the pages folder, at its #anchor when given; false when the page is missing.
    bool LoadPage(const std::string& fileName, const std::string& anchor = "");
    // Lets the page go; view() is null until the next LoadPage.
    void Unload();
    // Where the pages are; "Html" in the resource folder unless set.
    void SetPagesFolder(std::filesystem::path folder) { pagesFolder_ = std::move(folder); }
    // Drawn under the page's own background; see-through unless set.
    void SetBackground(SDL_Color colour) { background_ = colour; }
    LocalWebView* view() const { return view_.get(); }

    void Draw(engine::UIDrawContext& context) override;
    void AddDrawState(engine::Digest& digest) const override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    bool Reopen(int width, int height);
    void UpdateTexture();
    void ReleaseTexture();

    std::filesystem::path pagesFolder_;
    std::unique_ptr<LocalWebView> view_;
    std::string page_;
    std::string anchor_;
    SDL_Color background_ {0, 0, 0, 0};
    SDL_Texture* texture_ = nullptr;
    unsigned textureGeneration_ = 0;
    mutable unsigned dirtyFrames_ = 0;
};

} // namespace platform
