/*
 * Lays out text into glyph quads and draws them, redoing the layout only when a setting or the
 * rectangle has changed. The setters mark the vertices dirty; Rebuild then computes the layout,
 * expands it into a vertex stream, lets mesh modifiers edit that stream and copies the moved
 * positions back into the quads. Draw and the layout accessors call Rebuild first. Drawing prefers
 * one cached picture of the whole text and falls back to painting glyph quads. The version number
 * links the stages: each rebuild raises it, which outdates the picture and alters the draw digest.
 */
#include "UI/Text.h"

#include "Core/GameObject.h"
#include "Font/TextComposer.h"
#include "Font/TextPainter.h"
#include "UI/IMeshModifier.h"
#include "UI/Outline.h"

#include <cmath>

namespace engine {

namespace {

Color FromSdl(SDL_Color c) { return Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f); }

SDL_Color ToSdlColor(Color c)
{
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, not 127.
    const auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return SDL_Color {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

} // namespace

void Text::SetText(std::u16string value)
{
    if (value == text_)
        return;
    text_ = std::move(value);
    // The spans are positions in the old text and would mark the wrong characters in the new one.
    keepTogether_.clear();
    SetVerticesDirty();
}

void Text::SetFontSize(int value)
{
    fontSize_ = value;
    SetVerticesDirty();
}

void Text::SetFontStyle(FontStyle value)
{
    fontStyle_ = value;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor value)
{
    alignment_ = value;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value)
{
    horizontal_ = value;
    SetVerticesDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode value)
{
    vertical_ = value;
    SetVerticesDirty();
}

void Text::SetKeepTogether(std::vector<TextSpan> spans)
{
    keepTogether_ = std::move(spans);
    SetVerticesDirty();
}

void Text::SetLineSpacing(float value)
{
    lineSpacing_ = value;
    SetVerticesDirty();
}

void Text::SetSupportRichText(bool value)
{
    richText_ = value;
    SetVerticesDirty();
}

void Text::SetColor(Color value)
{
    if (value == color())
        return;
    Graphic::SetColor(value);
    // Each quad carries its colour from the layout, so a new colour needs a rebuild.
    SetVerticesDirty();
}

TextSettings Text::Settings() const
{
    TextSettings settings;
    settings.style.color = ToSdlColor(color());
    settings.style.fontSize = fontSize_ > 0 ? fontSize_ : 1;
    settings.style.bold = fontStyle_ == FontStyle::Bold;
    settings.alignment = alignment_;
    settings.horizontalOverflow = horizontal_;
    settings.verticalOverflow = vertical_;
    settings.lineSpacing = lineSpacing_;
    settings.richText = richText_;
    settings.keepTogether = keepTogether_;
    const Rect rect = transform().rect();
    settings.left = rect.x;
    settings.bottom = rect.y;
    settings.width = rect.width;
    settings.height = rect.height;
    return settings;
}

// Comparing the rectangle catches a move or resize that did not go through a setter here.
bool Text::IsStale() const { return verticesDirty() || !(transform().rect() == builtRect_); }

void Text::Rebuild()
{
    if (!IsStale())
        return;
    Graphic::Rebuild();
    builtRect_ = transform().rect();
    ++version_;
    layout_ = TextLayout::Layout(text_, Settings());
    // Corners 0, 1, 2 and 2, 3, 0 form two triangles, hence six vertices per quad.
    stream_.clear();
    stream_.reserve(layout_.quads.size() * 6);
    for (const GlyphQuad& quad : layout_.quads)
        for (int corner : {0, 1, 2, 2, 3, 0})
            stream_.push_back(
                UIVertex {Vector3(quad.corners[corner].x, quad.corners[corner].y, 0), FromSdl(quad.color), Vector2()});
    RunModifiers();
}

void Text::RunModifiers()
{
    for (Component* component : gameObject().components()) {
        auto* modifier = dynamic_cast<IMeshModifier*>(component);
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        // A modifier that is not a Behaviour has no enabled state to check, so being alive is
        // enough.
        if (modifier != nullptr && component->IsAlive() && (behaviour == nullptr || behaviour->isActiveAndEnabled()))
            modifier->ModifyMesh(stream_);
    }
    // Modifiers may move vertices: the drawn quads follow the stream.
    for (size_t q = 0; q < layout_.quads.size() && q * 6 + 4 < stream_.size(); ++q) {
        GlyphQuad& quad = layout_.quads[q];
        const UIVertex* v = &stream_[q * 6];
        quad.corners[0] = {v[0].position.x, v[0].position.y};
        quad.corners[1] = {v[1].position.x, v[1].position.y};
        quad.corners[2] = {v[2].position.x, v[2].position.y};
        // Corner 3 is the fifth vertex in the order 0, 1, 2, 2, 3, 0, so it is read from v[4]; the
        // loop's test of q * 6 + 4 ensures that it exists even if a modifier has shortened the
        // stream.
        quad.corners[3] = {v[4].position.x, v[4].position.y};
    }
}

const std::vector<GlyphQuad>& Text::glyphQuads()
{
    Rebuild();
    return layout_.quads;
}

const std::vector<UIVertex>& Text::vertexStream()
{
    Rebuild();
    return stream_;
}

int Text::lineCount()
{
    Rebuild();
    return layout_.lineCount;
}

const std::vector<int>& Text::lineStarts()
{
    Rebuild();
    return layout_.lineStarts;
}

void Text::Draw(UIDrawContext& context)
{
    Rebuild();
    const Color fade = tint();
    const float alpha = context.groupAlpha * fade.a;
    if (alpha <= 0 || layout_.quads.empty())
        return;
    TextOutline outline;
    const TextOutline* outlinePointer = nullptr;
    if (const Outline* effect = GetComponent<Outline>(); effect != nullptr && effect->enabled()) {
        Color c = effect->effectColor();
        if (effect->useGraphicAlpha())
            c.a *= color().a;
        outline = TextOutline {ToSdlColor(c), effect->effectDistance().x, effect->effectDistance().y};
        outlinePointer = &outline;
    }
    const ScreenMapping mapping = MappingFor(context.screenHeight);
    // The cached picture has the glyph colours baked in and its key holds no tint, so only a white
    // tint may use it; other tints recolour a copy of the quads.
    if (fade.r == 1 && fade.g == 1 && fade.b == 1) {
        if (!DrawComposed(context.painter, mapping, alpha, outlinePointer))
            TextPainter::Draw(context.painter, layout_.quads, mapping, alpha, outlinePointer);
        return;
    }
    std::vector<GlyphQuad> tinted = layout_.quads;
    for (GlyphQuad& quad : tinted)
        quad.color = ToSdlColor(FromSdl(quad.color) * Color(fade.r, fade.g, fade.b, 1));
    TextPainter::Draw(context.painter, tinted, mapping, alpha, outlinePointer);
}

bool Text::DrawComposed(Painter& painter, const ScreenMapping& mapping, float alpha, const TextOutline* outline)
{
    // The picture is composed at one scale, so both axes must match in size: 2 and -2 pass, 2 and
    // 2.5 do not.
    if (std::abs(std::abs(mapping.scaleX) - std::abs(mapping.scaleY)) > 1e-4f || mapping.scaleX <= 0)
        return false;
    ComposedKey key;
    key.version = version_;
    key.scale = mapping.scaleX;
    key.hasOutline = outline != nullptr;
    if (outline != nullptr)
        key.outline = *outline;
    if (composed_ == nullptr || !(key == composedKey_)) {
        const ComposedText text = TextComposer::Compose(layout_.quads, mapping.scaleX, outline);
        composedKey_ = key;
        // A failed composition is stored as null under its key, so it is not tried again until the
        // key changes.
        composed_ = text.surface != nullptr ? std::make_shared<Sprite>("text", text.surface) : nullptr;
        composedOffsetX_ = text.offsetX;
        composedOffsetY_ = text.offsetY;
    }
    if (composed_ == nullptr)
        return false;
    // Rounding the origin puts the picture on whole pixels, so its texels are not blended across
    // neighbours.
    const float x = std::round(mapping.originX) + static_cast<float>(composedOffsetX_);
    const float y = std::round(mapping.originY) + static_cast<float>(composedOffsetY_);
    const float w = static_cast<float>(composed_->width()), h = static_cast<float>(composed_->height());
    const SDL_FPoint corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    painter.Quad(
        composed_->Texture(), corners, uv, SDL_Color {255, 255, 255, static_cast<Uint8>(std::lround(alpha * 255))});
    return true;
}

float Text::preferredWidth() const
{
    TextSettings settings = Settings();
    // Wrapping is turned off so that the current width does not limit the answer; the stored
    // layout is left alone.
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    return TextLayout::Layout(text_, settings).preferredWidth;
}

float Text::preferredHeight() const
{
    TextSettings settings = Settings();
    // Horizontal wrapping stays as set, so the height is the one needed at the current width.
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    return TextLayout::Layout(text_, settings).preferredHeight;
}

void Text::AddDrawState(Digest& digest) const
{
    Graphic::AddDrawState(digest);
    // The version moves only in Rebuild, so a rebuild has to come before the digest for an edited
    // text to count. The outline is added separately because Draw reads it directly, without a
    // rebuild.
    digest.Add(version_);
    if (const Outline* effect = GetComponent<Outline>(); effect != nullptr && effect->enabled())
        digest.Add(effect->effectColor()).Add(effect->effectDistance()).Add(effect->useGraphicAlpha());
}

} // namespace engine
