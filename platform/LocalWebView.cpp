/*
 * Shows one HTML page at a time: Open reads and lays it out, scrolling only moves an offset, and
 * Render draws the visible part into a surface kept between calls. Changes of page, scroll
 * position or hover state set dirty_, which Render clears, so an unchanged view is not drawn
 * again. The painter is litehtml's container: it resolves file names, draws, and holds a clicked
 * link until Click takes it and passes it to Follow.
 */
#include "LocalWebView.h"

#include <SDL_image.h>
#include <litehtml/litehtml.h>

#include <algorithm>
#include <functional>

#include "AtomicFile.h"
#include "HtmlMasterStyle.h"
#include "HtmlPainter.h"
#include "PlatformLog.h"
#include "Resources/Resources.h"
#include "UrlOpener.h"

namespace platform {
namespace {

// Depth first, an element before its children, so the first match in document order wins; null
// when nothing matches.
litehtml::element::ptr FindAnchor(const litehtml::element::ptr& element, const std::string& name)
{
    if (!element)
        return nullptr;
    for (const char* attribute : {"id", "name"}) {
        const char* value = element->get_attr(attribute);
        if (value && name == value)
            return element;
    }
    for (std::size_t i = 0; i < element->get_children_count(); ++i) {
        if (auto found = FindAnchor(element->get_child(static_cast<int>(i)), name))
            return found;
    }
    return nullptr;
}

LocalWebView::Settings WithDefaults(LocalWebView::Settings settings)
{
    if (settings.pagesFolder.empty())
        settings.pagesFolder = engine::Resources::root() / "Html";
    return settings;
}

} // namespace

// settings_ is declared before painter_ and surface_, so their initialisers can read the completed
// settings. The surface is at least 1 x 1 even when the settings say less.
LocalWebView::LocalWebView(Settings settings) :
    settings_(WithDefaults(std::move(settings))), context_(std::make_unique<litehtml::context>()),
    painter_(std::make_unique<HtmlPainter>(settings_.pagesFolder, settings_.fontFile, settings_.defaultFontSize)),
    surface_(SDL_CreateRGBSurfaceWithFormat(
                 0, std::max(1, settings_.width), std::max(1, settings_.height), 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface)
{
    context_->load_master_stylesheet(kHtmlMasterStyle);
    painter_->SetViewport(settings_.width, settings_.height);
    painter_->SetTarget(surface_.get());
}

// Defined here because the unique_ptr members need HtmlPainter and the litehtml context as
// complete types to delete them.
LocalWebView::~LocalWebView()
{
    document_.reset(); // its fonts go back to the painter first
}

// The old page is dropped before the new one is looked for, so a failure leaves an empty view
// scrolled to the top. A missing anchor is only logged; the page still counts as opened.
bool LocalWebView::Open(const std::string& fileName, const std::string& anchor)
{
    document_.reset();
    dirty_ = true;
    scrollY_ = 0;
    // Replaces the previous page with a name directly in the pages folder before fileName is
    // resolved; Follow passes paths relative to that same folder.
    painter_->SetPage(std::filesystem::weakly_canonical(settings_.pagesFolder) / "index");
    const std::filesystem::path file = painter_->Resolve(fileName);
    const std::optional<std::string> html = file.empty() ? std::nullopt : AtomicFile::Read(file);
    if (!html) {
        PlatformLog::Error("LocalWebView", "no page " + fileName + " in " + settings_.pagesFolder.string());
        currentPage_.clear();
        return false;
    }
    // litehtml calls back into the painter while it parses and lays out, so the real page must be
    // set before the document is created.
    painter_->SetPage(file);
    currentPage_ = file.lexically_relative(std::filesystem::weakly_canonical(settings_.pagesFolder)).string();
    document_ = litehtml::document::createFromUTF8(html->c_str(), painter_.get(), context_.get());
    // Heights and element placements exist only after this layout, so it must come before any
    // scrolling to an anchor.
    document_->render(settings_.width);
    if (!anchor.empty())
        ScrollToAnchor(anchor);
    return true;
}

std::string LocalWebView::Title() const { return painter_->Caption(); }

int LocalWebView::ContentHeight() const { return document_ ? document_->height() : 0; }

// A page 2000 high in a view of 800 scrolls to 1200 at most; a shorter page does not scroll.
int LocalWebView::MaxScroll() const { return std::max(0, ContentHeight() - settings_.height); }

void LocalWebView::ScrollTo(int y)
{
    const int clamped = std::clamp(y, 0, MaxScroll());
    dirty_ = dirty_ || clamped != scrollY_;
    scrollY_ = clamped;
}

// ScrollTo clamps the target, so an anchor near the end may not reach the top of the view: at 1500
// in that 2000 high page, the view stops at 1200.
bool LocalWebView::ScrollToAnchor(const std::string& anchor)
{
    const litehtml::element::ptr target = document_ ? FindAnchor(document_->root(), anchor) : nullptr;
    if (!target) {
        PlatformLog::Info("LocalWebView", "no anchor #" + anchor + " in " + currentPage_);
        return false;
    }
    ScrollTo(target->get_placement().y);
    return true;
}

bool LocalWebView::Click(int x, int y)
{
    if (!document_)
        return false;
    litehtml::position::vector redraw;
    const int docY = y + scrollY_;
    // Moving the mouse first tells litehtml which element is under the point; the press and
    // release then act on that element. Document y includes the scroll offset: 100 in a view
    // scrolled by 400 is 500.
    document_->on_mouse_over(x, docY, x, y, redraw);
    document_->on_lbutton_down(x, docY, x, y, redraw);
    document_->on_lbutton_up(x, docY, x, y, redraw);
    dirty_ = dirty_ || !redraw.empty();
    // The link is followed only after litehtml has returned, because Open destroys the document
    // that was handling the click.
    const std::string href = painter_->TakeClickedLink();
    return !href.empty() && Follow(href);
}

// An href with a colon goes to UrlOpener, "#top" scrolls the current page, and the rest opens a
// page of the folder.
bool LocalWebView::Follow(const std::string& href)
{
    if (href.find(':') != std::string::npos) {
        return UrlOpener::OpenURL(href);
    }
    const auto hash = href.find('#');
    // "a.html#p2" splits into "a.html" and "p2". Without a '#', hash is npos and substr takes the
    // whole href.
    const std::string page = href.substr(0, hash);
    const std::string anchor = hash == std::string::npos ? "" : href.substr(hash + 1);
    if (page.empty()) {
        return ScrollToAnchor(anchor);
    }
    // An empty path means refusal, and returning before Open leaves the current page showing.
    const std::filesystem::path file = painter_->Resolve(page);
    if (file.empty()) {
        PlatformLog::Error("LocalWebView", "refused a link outside the pages folder: " + href);
        return false;
    }
    const std::string relative =
        file.lexically_relative(std::filesystem::weakly_canonical(settings_.pagesFolder)).string();
    return Open(relative, anchor);
}

SDL_Surface* LocalWebView::Render()
{
    if (!surface_ || !dirty_)
        return surface_.get();
    dirty_ = false;
    // SDL_FillRect obeys the clip rectangle, so one left over would keep part of the old picture.
    SDL_SetClipRect(surface_.get(), nullptr);
    const SDL_Color& background = settings_.background;
    SDL_FillRect(
        surface_.get(), nullptr, SDL_MapRGBA(surface_->format, background.r, background.g, background.b, background.a));
    if (document_) {
        const litehtml::position clip(0, 0, settings_.width, settings_.height);
        // The page is shifted up by the scroll offset, which brings its visible part to the
        // surface's top.
        document_->draw(0, 0, -scrollY_, &clip);
    }
    SDL_SetClipRect(surface_.get(), nullptr);
    return surface_.get();
}

// Written under a temporary name first, so a failed encoding leaves an existing file as it was.
bool LocalWebView::SavePng(const std::filesystem::path& file)
{
    SDL_Surface* surface = Render();
    std::filesystem::path staged = file;
    staged += ".tmp";
    if (!surface || IMG_SavePNG(surface, staged.c_str()) != 0) {
        PlatformLog::Error("LocalWebView", "cannot write " + file.string() + ": " + IMG_GetError());
        std::error_code ignored;
        std::filesystem::remove(staged, ignored);
        return false;
    }
    return AtomicFile::Commit(staged, file);
}

} // namespace platform
