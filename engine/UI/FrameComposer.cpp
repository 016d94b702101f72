/*
 * Keeps the last picture in a texture and repaints only the parts of it that differ. Each frame is
 * first reduced to one record per entry: the graphic, a digest of its look and placement, and the
 * pixels it may touch. Comparing these records with the previous ones decides between doing
 * nothing, repainting some rectangles and repainting everything. A look that the digest misses
 * stays stale on screen, and bounds that are too small leave old pixels behind. Rectangles are
 * repainted only while the texture still belongs to the same device, generation and size; without
 * a texture the frame goes straight to the screen.
 */
#include "UI/FrameComposer.h"

#include "Core/GameObject.h"
#include "Render/Camera.h"
#include "Render/Digest.h"
#include "Render/Painter.h"
#include "Render/RenderDevice.h"
#include "UI/FilledPolygon.h"
#include "UI/Graphic.h"
#include "UI/Image.h"
#include "UI/LineRenderer.h"
#include "UI/Outline.h"
#include "UI/Shape.h"
#include "UI/Text.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

// Pixels around a graphic's outline that its soft edges and filtering may still touch.
constexpr float EdgeMargin = 3;
// Past this many separate areas one area around them all is drawn.
constexpr std::size_t MaxAreas = 6;

// A bounding box that starts inside out, so the first point added sets all four sides and a box
// with no points is recognised by x1 < x0.
struct Extent {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(float x, float y, float pad = 0)
    {
        x0 = std::min(x0, x - pad), y0 = std::min(y0, y - pad), x1 = std::max(x1, x + pad), y1 = std::max(y1, y + pad);
    }
    void Add(const ScreenRect& r) { Add(r.x, r.y), Add(r.x + r.w, r.y + r.h); }
    SDL_Rect Pixels() const
    {
        // This test must come before the casts: the starting values of 1e30 do not fit in an int.
        if (x1 < x0)
            return SDL_Rect {};
        // Rounds outwards after adding the margin, so a partly covered pixel counts as covered.
        // For x from 10.5 to 20.2 the left is floor(7.5) = 7, the right is ceil(23.2) = 24 and the
        // width is 17.
        const int left = static_cast<int>(std::floor(x0 - EdgeMargin)), top = static_cast<int>(std::floor(y0 - EdgeMargin));
        return SDL_Rect {left, top, static_cast<int>(std::ceil(x1 + EdgeMargin)) - left,
            static_cast<int>(std::ceil(y1 + EdgeMargin)) - top};
    }
};

// The screen pixels a graphic may touch when drawn; the whole screen for a kind it does not know.
Extent Covered(const DrawEntry& entry, int screenHeight)
{
    Graphic& graphic = *entry.graphic;
    Extent extent;
    if (entry.worldLine != nullptr) {
        const LineRenderer& line = *entry.worldLine;
        const Camera& camera = Camera::main();
        // Half the wider end, turned from world units into pixels: a width of 0.1 at 100 pixels
        // per unit pads each point by 5.
        const float pad = std::max(line.startWidth(), line.endWidth()) * camera.pixelsPerUnit() / 2;
        for (const Vector3& p : line.positions()) {
            const Vector3 screen =
                camera.WorldToScreenPoint(line.useWorldSpace() ? p : line.transform().TransformPoint(p));
            extent.Add(screen.x, static_cast<float>(screenHeight) - screen.y, pad);
        }
        return extent;
    }
    const ScreenMapping mapping = graphic.MappingFor(screenHeight);
    if (auto* line = dynamic_cast<const LineRenderer*>(&graphic)) {
        // World-space positions are already screen pixels, so their width is not scaled; local
        // ones are scaled like the points. The scale may be negative when mirrored, hence the
        // absolute value.
        const float pad = std::max(line->startWidth(), line->endWidth()) / 2 * (line->useWorldSpace() ? 1 : std::abs(mapping.scaleX));
        for (const Vector3& p : line->positions()) {
            const SDL_FPoint s = line->useWorldSpace() ? SDL_FPoint {p.x, static_cast<float>(screenHeight) - p.y}
                                                        : mapping.ToScreen(p.x, p.y);
            extent.Add(s.x, s.y, pad);
        }
        return extent;
    }
    if (auto* polygon = dynamic_cast<const FilledPolygon*>(&graphic)) {
        for (const Vector2& p : polygon->points()) {
            const SDL_FPoint s = mapping.ToScreen(p.x, p.y);
            extent.Add(s.x, s.y, polygon->outlineWidth() * std::abs(mapping.scaleX));
        }
        return extent;
    }
    // The remaining kinds start from their rectangle and grow by whatever they may draw outside
    // it.
    extent.Add(graphic.ScreenRectFor(screenHeight));
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        float pad = 0;
        if (const Outline* outline = text->GetComponent<Outline>())
            pad = (std::abs(outline->effectDistance().x) + std::abs(outline->effectDistance().y)) * std::abs(mapping.scaleX);
        // Glyphs can reach beyond the text's rectangle, so every corner is added, padded by the
        // outline's offset on both axes together.
        for (const GlyphQuad& quad : text->glyphQuads())
            for (const auto& corner : quad.corners) {
                const SDL_FPoint s = mapping.ToScreen(corner.x, corner.y);
                extent.Add(s.x, s.y, pad);
            }
    } else if (auto* shape = dynamic_cast<const Shape*>(&graphic)) {
        const ScreenRect r = graphic.ScreenRectFor(screenHeight);
        const float pad = shape->outlineWidth() * std::abs(mapping.scaleX);
        extent.Add(r.x - pad, r.y - pad), extent.Add(r.x + r.w + pad, r.y + r.h + pad);
    } else if (dynamic_cast<const Image*>(&graphic) == nullptr) {
        // Large enough to cover a screen, yet small enough to survive the cast to int in Pixels().
        // Compose later cuts the area to the screen.
        extent.Add(-1e6f, -1e6f), extent.Add(1e6f, 1e6f); // a kind of graphic drawn anywhere it likes
    }
    return extent;
}

// Rectangles that merely share an edge have no pixel in common and do not count as overlapping.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// Adds an area to the list, joined with every one it overlaps.
void AddArea(std::vector<SDL_Rect>& areas, SDL_Rect area)
{
    if (area.w <= 0 || area.h <= 0)
        return;
    // A joined area is larger and may now overlap one already passed, so the search starts over.
    // With 0..10 and 20..30 in the list, adding 5..25 first becomes 0..25, then 0..30. Each join
    // removes an element, so the loop ends, and the list stays free of overlaps: no pixel is
    // repainted or counted twice.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = areas.begin(); it != areas.end(); ++it)
            if (Overlap(*it, area)) {
                area = Union(*it, area);
                areas.erase(it);
                joined = true;
                // The erase invalidated the iterator, so the inner loop must stop here.
                break;
            }
    }
    areas.push_back(area);
    if (areas.size() > MaxAreas) {
        SDL_Rect all = areas.front();
        for (const SDL_Rect& a : areas)
            all = Union(all, a);
        areas.assign(1, all);
    }
}

// Covers what changes the whole picture at once. A difference here rules out both skipping the
// frame and repainting by area.
std::uint64_t FrameDigest(const RenderDevice& device, Color clear)
{
    const PixelSize size = device.outputSize();
    return Digest().Add(&device).Add(device.generation()).Add(size.width).Add(size.height).Add(clear).value();
}

} // namespace

// Returns one record per entry at the same index; DrawAreas relies on that pairing to find the
// entries touching an area.
std::vector<FrameComposer::Drawn> FrameComposer::Describe(const std::vector<DrawEntry>& entries, int screenHeight)
{
    std::vector<Drawn> drawn;
    drawn.reserve(entries.size());
    for (const DrawEntry& entry : entries) {
        const RectTransform& transform = entry.graphic->transform();
        Digest digest;
        digest.Add(entry.graphic).Add(entry.alpha).Add(entry.canvasScale).Add(entry.worldLine).Add(screenHeight);
        // The presence of a clip is added separately, so that no clip and a clip equal to the
        // default rectangle give different input.
        digest.Add(entry.clip.has_value()).Add(entry.clip.value_or(Rect()));
        digest.Add(transform.GetWorldCorners()).Add(transform.TransformPoint(Vector3())).Add(transform.lossyScale());
        entry.graphic->AddDrawState(digest);
        SDL_Rect bounds = Covered(entry, screenHeight).Pixels();
        if (entry.clip) {
            const Rect& c = *entry.clip;
            // World y points up and screen y down, so the clip's top edge comes from yMax: on a
            // 1080-pixel screen a clip from y 100 to 300 spans 780 to 980 before the margin.
            const SDL_Rect clip = Extent {c.x, screenHeight - c.yMax(), c.xMax(), screenHeight - c.y}.Pixels();
            SDL_Rect cut {};
            // A graphic clipped away entirely gets an empty rectangle, which AddArea ignores.
            bounds = SDL_IntersectRect(&bounds, &clip, &cut) == SDL_TRUE ? cut : SDL_Rect {};
        }
        drawn.push_back(Drawn {entry.graphic, digest.value(), bounds});
    }
    return drawn;
}

// Matches graphics by address only; those in last_ may be gone by now and must not be
// dereferenced.
std::optional<std::vector<SDL_Rect>> FrameComposer::Damage(const std::vector<Drawn>& now) const
{
    std::unordered_map<const Graphic*, std::size_t> before;
    for (std::size_t i = 0; i < last_.size(); ++i)
        before.emplace(last_[i].graphic, i);
    std::vector<bool> kept(last_.size(), false);
    std::vector<SDL_Rect> areas;
    std::size_t previous = 0;
    bool first = true;
    for (const Drawn& drawn : now) {
        const auto found = before.find(drawn.graphic);
        if (found == before.end()) {
            AddArea(areas, drawn.bounds);
            continue;
        }
        // Positions in the last frame must rise strictly, or overlapping graphics may have swapped
        // places. From A, B, C to A, C gives 0, 2 and passes; from A, B to B, A gives 1, 0 and
        // fails. A graphic listed twice in the new frame fails too. New graphics take no part in
        // this check.
        if (!first && found->second <= previous)
            return std::nullopt; // drawn in another order
        first = false;
        previous = found->second;
        kept[found->second] = true;
        const Drawn& old = last_[found->second];
        // The old bounds are needed to erase the graphic where it was, the new ones to show it
        // where it is.
        if (old.digest != drawn.digest)
            AddArea(areas, old.bounds), AddArea(areas, drawn.bounds);
    }
    // Graphics that were not found again have disappeared, so what they covered is repainted
    // without them.
    for (std::size_t i = 0; i < last_.size(); ++i)
        if (!kept[i])
            AddArea(areas, last_[i].bounds);
    return areas;
}

void FrameComposer::Draw(Painter& painter, const std::vector<DrawEntry>& entries, int screenHeight)
{
    std::optional<Rect> clip;
    bool clipped = false;
    for (const DrawEntry& entry : entries) {
        // Neighbouring entries with equal clips share one push, and at most one clip pushed here
        // is open at a time.
        if (entry.clip != clip) {
            if (clipped)
                painter.PopClip();
            clipped = entry.clip.has_value();
            if (clipped)
                painter.PushClip(ScreenRect {entry.clip->x, static_cast<float>(screenHeight) - entry.clip->yMax(),
                    entry.clip->width, entry.clip->height});
            clip = entry.clip;
        }
        if (entry.worldLine != nullptr) {
            entry.worldLine->DrawInWorld(painter, screenHeight);
        } else {
            UIDrawContext context {painter, entry.alpha, screenHeight, entry.canvasScale};
            entry.graphic->Draw(context);
        }
    }
    // The last clip is still open after the loop and must be popped to leave the painter's clips
    // balanced for the caller.
    if (clipped)
        painter.PopClip();
    painter.Flush();
}

bool FrameComposer::Compose(RenderDevice& device, const std::vector<DrawEntry>& entries, Color clear, Redraw redraw)
{
    const PixelSize size = device.outputSize();
    std::vector<Drawn> now = Describe(entries, size.height);
    const std::uint64_t frame = FrameDigest(device, clear);
    const bool sameFrame = haveLast_ && frame == lastFrame_;
    // Order matters as well: the records are compared position by position, and the sizes are
    // checked first because std::equal reads last_ without a bound.
    lastWasStill_ = sameFrame && now.size() == last_.size() &&
        std::equal(now.begin(), now.end(), last_.begin(),
            [](const Drawn& a, const Drawn& b) { return a.graphic == b.graphic && a.digest == b.digest; });
    if (lastWasStill_ && redraw == Redraw::IfChanged)
        return false;

    // Must be worked out before EnsureTexture, which may replace the texture with a new one that
    // does not hold the last picture.
    const bool kept = texture_ != nullptr && textureDevice_ == &device && textureGeneration_ == device.generation() &&
        textureWidth_ == size.width && textureHeight_ == size.height;
    std::optional<std::vector<SDL_Rect>> areas;
    // Otherwise areas stays unset, which means the whole screen below.
    if (kept && sameFrame && redraw != Redraw::InFull)
        areas = Damage(now);
    const SDL_Rect screen {0, 0, size.width, size.height};
    if (areas) // on the screen only: a copy's source and target must be the same rectangle
        std::erase_if(*areas, [&screen](SDL_Rect& area) { return SDL_IntersectRect(&area, &screen, &area) == SDL_FALSE; });
    // A still picture drawn again (the window was uncovered, say) is shown whole from the texture.
    const bool showAgain = areas && areas->empty() && lastWasStill_;
    // An empty list becomes the whole screen, either to copy the still picture or to repaint when
    // the changes touched no visible pixel.
    if (!areas || areas->empty())
        areas = std::vector<SDL_Rect> {screen};
    if (!EnsureTexture(device)) { // no texture: everything straight onto the screen
        device.Clear(Graphic::ToSdl(clear, 1));
        Painter painter(device.renderer());
        Draw(painter, entries, size.height);
        lastDrawnShare_ = 1;
        lastAreas_.assign(1, screen);
    } else {
        if (showAgain)
            lastDrawnShare_ = 0;
        else
            DrawAreas(device, entries, now, *areas, clear);
        // A renderer that keeps its frame needs only the changed areas; any other the whole picture.
        lastAreas_ = device.keepsFrame() ? *areas : std::vector<SDL_Rect> {screen};
        // A clip left on the renderer would cut the copies.
        SDL_RenderSetClipRect(device.renderer(), nullptr);
        for (const SDL_Rect& area : lastAreas_)
            SDL_RenderCopy(device.renderer(), texture_, &area, &area);
    }
    // Stored only now, since Damage and the comparison above need the previous records.
    last_ = std::move(now);
    lastFrame_ = frame;
    haveLast_ = true;
    return true;
}

// Repaints each area from the clear colour up, with the texture as render target, then hands the
// target back to the screen.
void FrameComposer::DrawAreas(RenderDevice& device, const std::vector<DrawEntry>& entries,
    const std::vector<Drawn>& now, const std::vector<SDL_Rect>& areas, Color clear)
{
    SDL_Renderer* renderer = device.renderer();
    SDL_SetRenderTarget(renderer, texture_);
    const SDL_Color paper = Graphic::ToSdl(clear, 1);
    long drawnPixels = 0;
    for (const SDL_Rect& area : areas) {
        SDL_RenderSetClipRect(renderer, nullptr);
        // Without blending the fill replaces the old pixels outright, even when the clear colour
        // is translucent.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, paper.r, paper.g, paper.b, paper.a);
        SDL_RenderFillRect(renderer, &area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        // The fill erased unchanged graphics too, so everything touching the area is drawn again,
        // in the original order.
        std::vector<DrawEntry> touching;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (Overlap(now[i].bounds, area))
                touching.push_back(entries[i]);
        Painter painter(renderer);
        // Keeps graphics that reach beyond the area from being blended a second time over pixels
        // that were not cleared.
        painter.PushClip(ScreenRect {static_cast<float>(area.x), static_cast<float>(area.y),
            static_cast<float>(area.w), static_cast<float>(area.h)});
        Draw(painter, touching, device.outputSize().height);
        painter.PopClip();
        painter.Flush();
        drawnPixels += static_cast<long>(area.w) * area.h;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    // A 480 by 270 area on a 1920 by 1080 screen gives 0.0625. The lower bound of 1 avoids
    // dividing by zero.
    lastDrawnShare_ = std::min(1.0f,
        static_cast<float>(drawnPixels) / static_cast<float>(std::max(1, textureWidth_ * textureHeight_)));
}

// Leaves a usable texture untouched. After a failure texture_ is null, so the next composed frame
// tries again and is drawn in full.
bool FrameComposer::EnsureTexture(RenderDevice& device)
{
    const PixelSize size = device.outputSize();
    if (texture_ != nullptr && textureDevice_ == &device && textureGeneration_ == device.generation() &&
        textureWidth_ == size.width && textureHeight_ == size.height)
        return true;
    Release();
    texture_ = SDL_CreateTexture(
        device.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    if (texture_ == nullptr)
        return false;
    // The copy to the screen must replace pixels, not mix with what is there.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureDevice_ = &device;
    textureGeneration_ = device.generation();
    textureWidth_ = size.width;
    textureHeight_ = size.height;
    return true;
}

// The device pointer is followed only after it equals the current device, so a device already gone
// is never dereferenced. Clearing the pointers makes a repeated call do nothing.
void FrameComposer::Release()
{
    // The texture went with its renderer when the device is gone or was made again.
    if (texture_ != nullptr && RenderDevice::Current() == textureDevice_ && textureDevice_ != nullptr &&
        textureDevice_->generation() == textureGeneration_)
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureDevice_ = nullptr;
}

} // namespace engine
