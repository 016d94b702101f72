/*
 * Shows a LocalWebView page as a textured quad and turns pointer events into clicks and scrolling.
 * LoadPage remembers the page and opens a view; Draw reopens it when the size on screen differs,
 * brings the texture up to date from the view's surface and paints it. The texture belongs to one
 * renderer, told apart by the device's generation number, and is destroyed only while that
 * generation is current. While there is no view, drawing and pointer events do nothing.
 */
#include "WebViewGraphic.h"

#include "Input/PointerEventData.h"
#include "Render/RenderDevice.h"
#include "UI/Canvas.h"
#include "UI/UISystem.h"

#include <cmath>

namespace platform {
namespace {

constexpr int kReferenceFontSize = 24; // at the 640-wide reference layout
constexpr float kWheelStep = 60; // pixels per notch of the mouse wheel

} // namespace

bool WebViewGraphic::LoadPage(const std::string& fileName, const std::string& anchor)
{
    // Kept because Reopen needs both again when the size changes later.
    page_ = fileName;
    anchor_ = anchor;
    const engine::Rect rect = WorldRect();
    // A first size taken from the world rectangle; Draw replaces it if the rectangle on screen
    // measures differently.
    return Reopen(static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height)));
}

// Builds a new view rather than resizing the old one, so it starts at page_ and anchor_ again,
// whatever the old view was showing.
bool WebViewGraphic::Reopen(int width, int height)
{
    engine::Canvas* root = canvas() ? canvas()->rootCanvas() : nullptr;
    const float scale = root ? root->scaleFactor() : 1.0f;
    LocalWebView::Settings settings;
    settings.pagesFolder = pagesFolder_;
    settings.width = std::max(1, width);
    settings.height = std::max(1, height);
    settings.background = background_;
    // The text grows with the canvas: a scale of 1.5 gives 36, while 0.25 would give 6 and is
    // raised to 8.
    settings.defaultFontSize = std::max(8, static_cast<int>(std::lround(kReferenceFontSize * scale)));
    view_ = std::make_unique<LocalWebView>(settings);
    return view_->Open(page_, anchor_);
}

void WebViewGraphic::Draw(engine::UIDrawContext& context)
{
    if (!view_)
        return;
    const engine::ScreenRect area = ScreenRectFor(context.screenHeight);
    // The same lower limit of one pixel as in Reopen, so a collapsed rectangle asks for the size
    // the view was opened with.
    const int width = std::max(1, static_cast<int>(std::lround(area.w)));
    const int height = std::max(1, static_cast<int>(std::lround(area.h)));
    if (width != view_->width() || height != view_->height())
        Reopen(width, height);
    UpdateTexture();
    if (!texture_)
        return;
    const SDL_FPoint corners[4] = {
        {area.x, area.y}, {area.x + area.w, area.y}, {area.x + area.w, area.y + area.h}, {area.x, area.y + area.h}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    context.painter.Quad(texture_, corners, uv, ToSdl(drawColor(), context.groupAlpha));
}

void WebViewGraphic::UpdateTexture()
{
    engine::RenderDevice* device = engine::UISystem::Device();
    if (!device || !device->renderer())
        return;
    // This must come before the size query below, which would otherwise be handed a freed texture.
    if (texture_ && textureGeneration_ != device->generation())
        texture_ = nullptr; // went with the old renderer
    // An unchanged page keeps its texture. Without a texture the page is rendered even when it is
    // not dirty, as after a change of renderer.
    if (texture_ && !view_->IsDirty())
        return;
    SDL_Surface* surface = view_->Render();
    int width = 0, height = 0;
    if (texture_)
        SDL_QueryTexture(texture_, nullptr, nullptr, &width, &height);
    // A texture of the right size is overwritten in place. A new one takes the surface's pixel
    // format, so the pixels can be uploaded without conversion. If creation fails, texture_ stays
    // null and Draw paints nothing.
    if (!texture_ || width != surface->w || height != surface->h) {
        ReleaseTexture();
        texture_ = SDL_CreateTexture(
            device->renderer(), surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
        textureGeneration_ = device->generation();
    }
    if (texture_)
        SDL_UpdateTexture(texture_, nullptr, surface->pixels, surface->pitch);
}

// A texture of a renderer that is gone was freed with it.
void WebViewGraphic::ReleaseTexture()
{
    engine::RenderDevice* device = engine::UISystem::Device();
    // Without a device, or with a newer generation, the pointer is only forgotten; destroying it
    // then could free it twice.
    if (texture_ && device && device->generation() == textureGeneration_)
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

void WebViewGraphic::OnPointerClick(engine::PointerEventData& eventData)
{
    if (!view_)
        return;
    const engine::Rect rect = WorldRect();
    const int x = static_cast<int>(eventData.position.x - rect.xMin());
    // World y grows upwards but page y downwards, so the distance is taken from the top edge: yMax
    // 500 and a pointer at 480 give 20.
    const int y = static_cast<int>(rect.yMax() - eventData.position.y);
    view_->Click(x, y);
}

void WebViewGraphic::OnDrag(engine::PointerEventData& eventData)
{
    // The sign is kept here, unlike for the wheel: a delta.y of 30 becomes ScrollBy(30).
    if (view_)
        view_->ScrollBy(static_cast<int>(std::lround(eventData.delta.y)));
}

// A notch away from the player shows what lies above.
void WebViewGraphic::OnScroll(engine::PointerEventData& eventData)
{
    // One notch with scrollDelta.y of 1 becomes ScrollBy(-60). Rounding comes after the
    // multiplication, so half a notch still scrolls by 30.
    if (view_)
        view_->ScrollBy(static_cast<int>(std::lround(-eventData.scrollDelta.y * kWheelStep)));
}

void WebViewGraphic::Unload()
{
    ReleaseTexture();
    view_.reset();
}

void WebViewGraphic::OnDestroy() { Unload(); }

void WebViewGraphic::AddDrawState(engine::Digest& digest) const
{
    Graphic::AddDrawState(digest);
    digest.Add(view_.get()).Add(page_).Add(anchor_).Add(background_);
    // A running number is added rather than the flag itself, because a flag that stays true would
    // give the same digest every time and hide the change.
    if (view_ && view_->IsDirty())
        digest.Add(++dirtyFrames_); // a page that changes draws again
}

} // namespace platform
