/*
 * Creates and styles the UI pieces that several screen builders share. Each piece is hung under a
 * parent given by the caller, and the part that the caller still has to wire or fill is returned.
 * TopRow does the placing for many of the others, measuring down from the parent's top edge, so
 * stacked rows need only running offsets. Some pieces are handed over in a waiting state: value
 * texts and sentences are empty, badges are hidden and a recycling scroll is disabled until the
 * screen sets it up.
 */
#include "SceneRows.h"

#include "Controllers/Commons/UI/AndroidBackKeyButton.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Render/PixelCanvas.h"
#include "Sprites/Sprite.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"
#include "Views/LineColorController.h"
#include "Views/Prefabs/RubyTextPrefab.h"
#include "Views/Scroll/InfiniteScroll.h"
#include "Views/UnderLineController.h"
#include "Views/ruby_text.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
constexpr float CaptionHeight = 56;
constexpr float ValueRowHeight = 64;
constexpr engine::Color White {1, 1, 1, 1};
// The order matters: a colour's index here is also the index of its icon in LineColorController's
// sprites.
constexpr engine::Color PenColors[] {{1, 1, 1, 1}, {1, 1, 0.43f, 1}, {1, 0.43f, 0.43f, 1}};

// A disc of the pen's colour on the pad's ink.
engine::SpritePtr PenIcon(int colorIndex)
{
    // On a 96 pixel square the dark disc has radius 46, which keeps 2 pixels clear at the edge,
    // and the pen's disc has radius 24. colorIndex is not checked, so it must be a valid index of
    // PenColors.
    constexpr int size = 96;
    const engine::Color pen = PenColors[colorIndex];
    // Adding 0.5 rounds to the nearest step instead of cutting off: 0.43 * 255 = 109.65 becomes
    // 110. Nothing is clamped, so channels must lie between 0 and 1.
    const auto channel = [](float value) { return static_cast<Uint8>(value * 255.0f + 0.5f); };
    engine::PixelCanvas canvas(size, size);
    canvas.Fill({0, 0, 0, 0});
    canvas.FillEllipse({size / 2.0f, size / 2.0f}, size / 2.0f - 2, size / 2.0f - 2, {43, 43, 48, 255});
    canvas.FillEllipse({size / 2.0f, size / 2.0f}, size / 4.0f, size / 4.0f,
        {channel(pen.r), channel(pen.g), channel(pen.b), 255});
    return std::make_shared<engine::Sprite>("pen_color_" + std::to_string(colorIndex), canvas.Release());
}
} // namespace

LineColorController& SceneRows::PenColorButton(
    engine::GameObject& row, float size, engine::Vector2 at, engine::Behaviour& owner, std::function<void()> onClick)
{
    engine::GameObject& pen = UiLayout::Centred(row, "LineColorButton", {size, size}, at);
    engine::Image& icon = *pen.AddComponent<engine::Image>();
    auto& lineColor = *pen.AddComponent<LineColorController>();
    lineColor.target = &icon;
    // The count comes from the array itself, so a colour added to PenColors gets its icon without
    // a change here.
    for (int index = 0; index < static_cast<int>(std::size(PenColors)); ++index)
        lineColor.sprites.push_back(PenIcon(index));
    engine::Button& button = *pen.AddComponent<engine::Button>();
    button.SetTargetGraphic(&icon);
    button.onClick.Add(owner, std::move(onClick));
    return lineColor;
}

// Both anchors and the pivot sit at the top centre, so size is the child's real size whatever the
// parent measures. y grows upward, hence the minus: top 96 becomes y -96. x moves the child's
// centre away from the parent's centre line.
engine::GameObject& SceneRows::TopRow(
    engine::GameObject& parent, std::string name, float top, engine::Vector2 size, float x)
{
    engine::GameObject& child = *engine::GameObject::Create(std::move(name), &parent);
    engine::RectTransform& rect = child.transform();
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({x, -top});
    return child;
}

engine::GameObject& SceneRows::LeftRow(engine::GameObject& parent, std::string name, engine::Vector2 size, float left)
{
    engine::GameObject& node = UiLayout::Centred(parent, std::move(name), size);
    engine::RectTransform& rect = node.transform();
    // These settings replace the centred placement made above. With the pivot on the child's left
    // edge, left is the gap between the two left edges and does not depend on the child's width.
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition({left, 0});
    return node;
}

engine::Button& SceneRows::Header(engine::GameObject& content, const std::u16string& title,
    const std::u16string& leftLabel, engine::Behaviour& owner, std::function<void()> onLeft,
    std::function<void()> onTitle)
{
    engine::GameObject& header = TopRow(content, "Header", 0, {ScreenWidth, HeaderHeight});
    header.AddComponent<engine::Image>()->SetColor(Theme::Ink);
    engine::GameObject& titleObject = UiLayout::Centred(header, "TitleButton", {360, HeaderHeight});
    engine::Image& hit = *titleObject.AddComponent<engine::Image>();
    // Fully transparent, so the bar's colour shows through; the image is there to give the title
    // button an area to be tapped, wider than the letters.
    hit.SetColor({0, 0, 0, 0});
    engine::Text& label = UiLayout::Label(
        UiLayout::Fill(titleObject, "Text"), title, Theme::TitleFontSize, Theme::OnAccent);
    label.SetFontStyle(engine::FontStyle::Bold);
    engine::Button& titleButton = *titleObject.AddComponent<engine::Button>();
    titleButton.SetTargetGraphic(&hit);
    titleButton.onClick.Add(owner, std::move(onTitle));

    return HeaderLeftButton(header, "ReturnButton", leftLabel, owner, std::move(onLeft));
}

engine::Button& SceneRows::HeaderLeftButton(engine::GameObject& header, std::string name,
    const std::u16string& label, engine::Behaviour& owner, std::function<void()> onClick)
{
    // The centre lies at -320 + 80 = -240, so the 120 wide button covers -300 to -180 and keeps 20
    // units from the screen's left edge. This assumes a header as wide as ScreenWidth.
    engine::GameObject& left = UiLayout::Centred(header, std::move(name), {120, 64}, {-ScreenWidth / 2 + 80, 0});
    engine::Button& button = UiLayout::Button(left, label, UiLayout::ButtonStyle::Secondary);
    UiLayout::ButtonLabel(button).SetFontSize(Theme::BodyFontSize);
    button.onClick.Add(owner, std::move(onClick));
    left.AddComponent<AndroidBackKeyButton>();
    return button;
}

engine::GameObject& SceneRows::Sheet(
    engine::GameObject& content, std::string name, float top, float height, const std::u16string& caption)
{
    engine::GameObject& sheet = TopRow(content, std::move(name), top, {RowWidth, height});
    UiLayout::Panel(sheet, White);
    // An empty caption leaves out the rule as well, and the whole sheet is free for content. With
    // a caption, the title takes 8 to 64 and the rule 64 to 66, so the caller's rows should start
    // below that.
    if (!caption.empty()) {
        engine::GameObject& title = TopRow(sheet, "Caption", 8, {RowWidth - 48, CaptionHeight});
        UiLayout::Label(title, caption, Theme::BodyFontSize, Theme::Indigo, engine::TextAnchor::MiddleLeft)
            .SetFontStyle(engine::FontStyle::Bold);
        engine::GameObject& rule = TopRow(sheet, "Rule", 8 + CaptionHeight, {RowWidth - 48, 2});
        rule.AddComponent<engine::Image>()->SetColor(Theme::Rule);
    }
    return sheet;
}

engine::Text& SceneRows::ValueRow(engine::GameObject& sheet, std::string name, float top, const std::u16string& caption)
{
    engine::GameObject& row = TopRow(sheet, std::move(name), top, {RowWidth - 48, ValueRowHeight});
    // Caption and value both fill the row and differ only in alignment, so nothing stops a long
    // value from running into its caption.
    UiLayout::Label(UiLayout::Fill(row, "Caption"), caption, Theme::BodyFontSize, Theme::InkSoft,
        engine::TextAnchor::MiddleLeft);
    engine::Text& value = UiLayout::Label(
        UiLayout::Fill(row, "Value"), u"", Theme::TitleFontSize, Theme::Ink, engine::TextAnchor::MiddleRight);
    value.SetFontStyle(engine::FontStyle::Bold);
    return value;
}

engine::Button& SceneRows::SideKey(
    engine::GameObject& bar, std::string name, const std::u16string& label, bool atRight, float width)
{
    engine::GameObject& key = *engine::GameObject::Create(std::move(name), &bar);
    engine::RectTransform& rect = key.transform();
    // Using the same x for anchor and pivot pins the key to that edge and lets width grow inward.
    // The anchors span the bar's full height, so the 0 in the size delta adds nothing to it.
    const float x = atRight ? 1.0f : 0.0f;
    rect.SetAnchorMin({x, 0});
    rect.SetAnchorMax({x, 1});
    rect.SetPivot({x, 0.5f});
    rect.SetSizeDelta({width, 0});
    return UiLayout::Button(key, label, UiLayout::ButtonStyle::Secondary);
}

InfiniteScroll& SceneRows::RecyclingListWith(engine::GameObject& view, const engine::Template& row, int rowObjects,
    const std::function<InfiniteScroll&(engine::GameObject&)>& addScroll)
{
    // An invisible hit area: a drag that starts where no row takes the pointer still scrolls.
    view.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    view.AddComponent<engine::RectMask2D>();
    view.AddComponent<engine::ScrollRect>()->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    engine::GameObject& list = TopRow(view, "List", 0, {0, 0});
    // Stretches the list across the view's width: with anchors at both sides, the zero width
    // passed to TopRow means no difference from the view, not an empty list.
    list.transform().SetAnchorMin({0, 1});
    list.transform().SetAnchorMax({1, 1});
    // The caller's function adds the component, which lets RecyclingList create a derived class
    // and cast the returned reference back to it.
    InfiniteScroll& scroll = addScroll(list);
    engine::GameObject& prototype = *engine::Object::Instantiate(row, &list);
    prototype.SetName(row.name() + "Prototype");
    engine::RectTransform& prototypeRect = prototype.transform();
    // The prototype is pinned to the list's top centre at offset 0, whatever anchors the template
    // came with.
    prototypeRect.SetAnchorMin({0.5f, 1});
    prototypeRect.SetAnchorMax({0.5f, 1});
    prototypeRect.SetPivot({0.5f, 1});
    prototypeRect.SetAnchoredPosition({0, 0});
    scroll.itemPrototype = &prototypeRect;
    scroll.itemTemplate = row;
    scroll.instantateItemCount = rowObjects;
    // Comes after the fields are filled, and keeps the scroll off until the screen's own list
    // setup enables it.
    scroll.SetEnabled(false);
    return scroll;
}

engine::GameObject& SceneRows::ComingBadge(engine::GameObject& button, float width)
{
    // Puts the tag's right edge 2 units past the button's: for a width of 272, x is 136 - 48 + 2 =
    // 90 and the tag covers 42 to 138. The height offset is fixed at 30 above the centre and does
    // not follow the button's height.
    return ComingBadgeAt(button, {width / 2 - ComingBadgeWidth / 2 + 2, 30});
}

engine::GameObject& SceneRows::ComingBadgeAt(engine::GameObject& parent, engine::Vector2 at)
{
    engine::GameObject& badge = UiLayout::Centred(parent, "ComingBadge", {ComingBadgeWidth, 34}, at);
    // The panel ignores the pointer so that a tap on the tag still reaches the button beneath it.
    UiLayout::Panel(badge, Theme::Ochre).SetRaycastTarget(false);
    UiLayout::Label(UiLayout::Fill(badge, "Text"), u"準備中", Theme::BodyFontSize - 8, Theme::OnAccent);
    badge.SetActive(false);
    return badge;
}

// x shifts the button's centre from the parent's centre line, which lets two narrower buttons
// share one row.
engine::Button& SceneRows::WideButton(engine::GameObject& parent, std::string name, float top, engine::Vector2 size,
    const std::u16string& label, bool primary, float x)
{
    engine::GameObject& object = TopRow(parent, std::move(name), top, size, x);
    return UiLayout::Button(object, label, primary ? UiLayout::ButtonStyle::Primary : UiLayout::ButtonStyle::Secondary);
}

// The parts are returned as references to components on sentence, so they must not be used after
// that object is gone.
SceneRows::FuriganaSentenceParts SceneRows::FuriganaSentence(
    engine::GameObject& sentence, int fontSize, float lineSpacing, float textHeight)
{
    engine::Text& text = UiLayout::Label(sentence, u"", fontSize, Theme::Ink, engine::TextAnchor::UpperLeft);
    text.SetLineSpacing(lineSpacing); // room for the readings between lines
    text.SetSupportRichText(true);
    auto& ruby = *sentence.AddComponent<ruby_text>();
    ruby.pfRubyPrefab = RubyTextPrefab::Shared();
    auto& underline = *sentence.AddComponent<UnderLineController>();
    engine::GameObject& line = *engine::GameObject::Create("UnderLine", &sentence);
    line.AddComponent<engine::Image>()->SetColor(Theme::Vermilion);
    line.GetComponent<engine::Image>()->SetRaycastTarget(false);
    engine::RectTransform& lineRect = line.transform();
    lineRect.SetAnchorMin({0.5f, 0.5f});
    lineRect.SetAnchorMax({0.5f, 0.5f});
    lineRect.SetPivot({0, 0.5f}); // from the first character's left edge, however many it spans
    const float size = static_cast<float>(fontSize);
    lineRect.SetSizeDelta({size, 5});
    // Offsets here are from the sentence's centre, so half the height is its top edge, and the
    // first line's centre lies half a line below that. With font size 40, spacing 1.5 and height
    // 200 this is 100 - 30 = 70.
    const float firstLineCentre = textHeight / 2 - size * lineSpacing / 2;
    // Goes 0.52 of the font size below the line's centre, just past the lower half of the glyphs:
    // 70 - 20.8 = 49.2 in the same example. textHeight must match the object's real height, or the
    // underline drifts off the first line.
    lineRect.SetAnchoredPosition({0, firstLineCentre - size * 0.52f});
    underline.baseText = &text;
    underline.targetRectTransform = &lineRect;
    return {text, ruby, underline};
}

} // namespace game
