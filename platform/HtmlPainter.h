/*
 * Declares the link between litehtml and SDL: litehtml calls the overrides, and the owner sets up
 * what they work on. Give it a page and a viewport before a document is laid out, and a target
 * surface before it is drawn. Links clicked and the caption are stored as litehtml reports them,
 * for the owner to collect afterwards.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <litehtml/litehtml.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Draws litehtml documents onto an SDL surface with SDL_ttf, loading pictures
// and stylesheets only from inside one folder.
class HtmlPainter final : public litehtml::document_container {
public:
    HtmlPainter(std::filesystem::path root, std::string fontFile, int defaultFontSize);
    ~HtmlPainter();
    // Each painter pairs one TTF_Init with one TTF_Quit; a copy would run the second without the
    // first.
    HtmlPainter(const HtmlPainter&) = delete;
    HtmlPainter& operator=(const HtmlPainter&) = delete;

    // The surface is borrowed, never freed here, and must stay alive while it is the target. Null
    // turns drawing off.
    void SetTarget(SDL_Surface* surface) { target_ = surface; }
    void SetViewport(int width, int height)
    {
        // litehtml reads these back through get_client_rect and get_media_features, so a change
        // shows only once the document is laid out again.
        viewWidth_ = width;
        viewHeight_ = height;
    }
    // The file whose folder relative references start from; until it is set, they resolve to
    // nothing.
    void SetPage(const std::filesystem::path& page) { page_ = page; }

    // The last link clicked (empty when none), taken once.
    std::string TakeClickedLink();
    const std::string& Caption() const { return caption_; }

    // Inside the root folder, or empty for anything outside it or not local.
    std::filesystem::path Resolve(const std::string& reference) const;

    // document_container
    litehtml::uint_ptr create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
        unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr font) override;
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr hdc, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
        const litehtml::position& pos) override;
    // CSS counts 96 pixels and 72 points to the inch: 12pt gives 16, and 10pt gives 13, as integer
    // division drops the rest.
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return defaultFontSize_; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const char* src, const char* baseurl, bool redrawOnReady) override;
    void get_image_size(const char* src, const char* baseurl, litehtml::size& size) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& drawPos,
        bool root) override;
    void set_caption(const char* caption) override { caption_ = caption ? caption : ""; }
    // Ignored, because references are resolved against the page set by SetPage.
    void set_base_url(const char*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    // Only remembers the link, and a later click replaces it. The owner follows it after
    // TakeClickedLink, outside litehtml's own call.
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override { clicked_ = url ? url : ""; }
    void set_cursor(const char*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform transform) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(
        const char*, const litehtml::string_map&, const std::shared_ptr<litehtml::document>&) override
    {
        // Null tells litehtml to build its own element for the tag.
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
        const std::function<void(const char*)>& onSpace) override;

private:
    // Defined in the source file; litehtml sees it only as a uint_ptr handle.
    struct Font;
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    SDL_Surface* Image(const std::string& src);
    void Fill(const litehtml::position& pos, litehtml::web_color color);
    void ApplyClip();

    std::filesystem::path root_;
    std::filesystem::path page_;
    std::string fontFile_;
    int defaultFontSize_;
    SDL_Surface* target_ = nullptr;
    int viewWidth_ = 0;
    int viewHeight_ = 0;
    std::string caption_;
    std::string clicked_;
    // Innermost clip last, in the surface's pixels.
    std::vector<litehtml::position> clips_;
    // Keyed by resolved path, so different references to one file share a surface. A null value
    // marks a file that did not load.
    std::map<std::string, SurfacePtr> images_;
};

} // namespace platform
