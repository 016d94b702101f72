#pragma once

#include "Font/FontLibrary.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace litehtml {
class context;
class document;
class element;
} // namespace litehtml

namespace platform {

class HtmlPainter;

// A view of the local HTML pages of one folder, drawn with litehtml into an SDL
// surface of the view's size: open a page (with an optional #anchor), scroll,
// click links. Local links open here; web and mail links go to the browser.
class LocalWebView final {
public:
    struct Settings {
        std::filesystem::path pagesFolder; // empty: "Html" in the resource folder
        std::string fontFile = engine::FontLibrary::DefaultFontPath;
        int width = 600;
        int height = 800;
        int defaultFontSize = 24;
        SDL_Color background {255, 255, 255, 255}; // under the page's own; alpha 0 for a see-through view
    };

    explicit LocalWebView(Settings settings);
    ~LocalWebView();
    LocalWebView(const LocalWebView&) = delete;
    LocalWebView& operator=(const LocalWebView&) = delete;

    // False (and an empty view) when the page is missing or outside the folder.
    bool Open(const std::string& fileName, const std::string& anchor = "");
    bool IsLoaded() const { return document_ != nullptr; }
    const std::string& CurrentPage() const { return currentPage_; }
    std::string Title() const;

    void ScrollBy(int dy) { ScrollTo(scrollY_ + dy); }
    void ScrollTo(int y);
    int ScrollY() const { return scrollY_; }
    int ContentHeight() const;

    // A click at a point of the view; true when it followed a link.
    bool Click(int x, int y);

    // The visible part, drawn again only after a change; the surface belongs to the view.
    SDL_Surface* Render();
    bool IsDirty() const { return dirty_; }
    int width() const { return settings_.width; }
    int height() const { return settings_.height; }
    bool SavePng(const std::filesystem::path& file);

private:
    bool Follow(const std::string& href);
    bool ScrollToAnchor(const std::string& anchor);
    int MaxScroll() const;

    Settings settings_;
    std::unique_ptr<litehtml::context> context_;
    std::unique_ptr<HtmlPainter> painter_;
    std::shared_ptr<litehtml::document> document_;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
    std::string currentPage_;
    int scrollY_ = 0;
    bool dirty_ = true;
};

} // namespace platform
