#include "UI/FrameComposer.h"

#include "Core/GameObject.h"
#include "Render/Digest.h"
#include "Render/Painter.h"
#include "Render/RenderDevice.h"
#include "UI/Graphic.h"
#include "UI/LineRenderer.h"

#include <algorithm>

namespace engine {

namespace {

std::size_t CommonPrefix(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b)
{
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

std::uint64_t FrameDigest(const RenderDevice& device, Color clear)
{
    const PixelSize size = device.outputSize();
    return Digest().Add(&device).Add(device.generation()).Add(size.width).Add(size.height).Add(clear).value();
}

} // namespace

std::vector<std::uint64_t> FrameComposer::Digests(const std::vector<DrawEntry>& entries, int screenHeight)
{
    std::vector<std::uint64_t> digests;
    digests.reserve(entries.size());
    for (const DrawEntry& entry : entries) {
        const RectTransform& transform = entry.graphic->transform();
        Digest digest;
        digest.Add(entry.graphic).Add(entry.alpha).Add(entry.canvasScale).Add(entry.worldLine).Add(screenHeight);
        digest.Add(entry.clip.has_value()).Add(entry.clip.value_or(Rect()));
        digest.Add(transform.GetWorldCorners()).Add(transform.TransformPoint(Vector3())).Add(transform.lossyScale());
        entry.graphic->AddDrawState(digest);
        digests.push_back(digest.value());
    }
    return digests;
}

void FrameComposer::DrawRange(
    Painter& painter, const std::vector<DrawEntry>& entries, std::size_t from, std::size_t to, int screenHeight)
{
    std::optional<Rect> clip;
    bool clipped = false;
    for (std::size_t i = from; i < to; ++i) {
        const DrawEntry& entry = entries[i];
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
    if (clipped)
        painter.PopClip();
    painter.Flush();
}

bool FrameComposer::Compose(
    RenderDevice& device, const std::vector<DrawEntry>& entries, Color clear, Redraw redraw)
{
    const int height = device.outputSize().height;
    std::vector<std::uint64_t> digests = Digests(entries, height);
    const std::uint64_t frame = FrameDigest(device, clear);
    const bool sameFrame = haveLast_ && frame == lastFrame_;
    lastWasStill_ = sameFrame && digests == last_;
    if (lastWasStill_ && redraw == Redraw::IfChanged)
        return false;
    const std::size_t unchanged = sameFrame ? CommonPrefix(digests, last_) : 0;

    bool cache = CacheMatches(device, digests) && cachedFrame_ == frame;
    if (cache && redraw == Redraw::InFull) {
        const std::size_t kept = cached_.size();
        cached_.clear();
        ExtendCache(device, entries, digests, kept, clear);
    } else if (cache && unchanged > cached_.size()) {
        ExtendCache(device, entries, digests, unchanged, clear);
    } else if (!cache && unchanged > 0 && redraw != Redraw::InFull && EnsureTexture(device)) {
        cached_.clear();
        cachedFrame_ = frame;
        ExtendCache(device, entries, digests, unchanged, clear);
        cache = true;
    } else if (!cache) {
        cached_.clear();
    }

    std::size_t from = 0;
    if (cache) {
        SDL_RenderSetClipRect(device.renderer(), nullptr);
        SDL_RenderCopy(device.renderer(), texture_, nullptr, nullptr);
        from = cached_.size();
    } else {
        device.Clear(Graphic::ToSdl(clear, 1));
    }
    Painter painter(device.renderer());
    DrawRange(painter, entries, from, entries.size(), height);
    lastCached_ = from;
    last_ = std::move(digests);
    lastFrame_ = frame;
    haveLast_ = true;
    return true;
}

bool FrameComposer::CacheMatches(const RenderDevice& device, const std::vector<std::uint64_t>& digests) const
{
    return texture_ != nullptr && textureDevice_ == &device && textureGeneration_ == device.generation() &&
        !cached_.empty() && cached_.size() <= digests.size() && std::equal(cached_.begin(), cached_.end(), digests.begin());
}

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
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureDevice_ = &device;
    textureGeneration_ = device.generation();
    textureWidth_ = size.width;
    textureHeight_ = size.height;
    return true;
}

void FrameComposer::ExtendCache(RenderDevice& device, const std::vector<DrawEntry>& entries,
    const std::vector<std::uint64_t>& digests, std::size_t to, Color clear)
{
    SDL_SetRenderTarget(device.renderer(), texture_);
    if (cached_.empty())
        device.Clear(Graphic::ToSdl(clear, 1));
    {
        Painter painter(device.renderer());
        DrawRange(painter, entries, cached_.size(), to, device.outputSize().height);
    }
    SDL_SetRenderTarget(device.renderer(), nullptr);
    cached_.assign(digests.begin(), digests.begin() + static_cast<std::ptrdiff_t>(to));
}

void FrameComposer::Release()
{
    // The texture went with its renderer when the device is gone or was made again.
    if (texture_ != nullptr && RenderDevice::Current() == textureDevice_ && textureDevice_ != nullptr &&
        textureDevice_->generation() == textureGeneration_)
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureDevice_ = nullptr;
    cached_.clear();
}

} // namespace engine
