/*
 * Builds the settings controls from plain nodes, images and shapes. Row makes a captioned line and
 * returns its control area, which the caller passes to Dropdown, TogglePair, ToggleRow or Check.
 * Those last three return each toggle together with its sound component, so the caller can connect
 * both. The area must have a fixed width, as Row gives it, because the toggle builders read that
 * width from sizeDelta.
 */
#include "Views/Prefabs/SettingControls.h"

#include "Core/GameObject.h"
#include "UI/Dropdown.h"
#include "UI/Image.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "Views/Buttons/DropdownSE.h"
#include "Views/Buttons/ToggleSE.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiColumn.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
constexpr float RingSize = 34;
constexpr float DotSize = 18;
constexpr float MarkWidth = 40;
constexpr engine::Color White {1, 1, 1, 1};

// Creates a node tied to the middle of the parent's left edge, with left as the distance from that
// edge to the node's own left side.
engine::GameObject& LeftNode(engine::GameObject& parent, std::string name, engine::Vector2 size, float left)
{
    engine::GameObject& node = *engine::GameObject::Create(std::move(name), &parent);
    engine::RectTransform& rect = node.transform();
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({left, 0});
    return node;
}

engine::Shape& Disc(engine::GameObject& parent, std::string name, float size, engine::Color fill)
{
    // Centres a disc of any size on the ring: the ring of 34 starts at 8 and the dot of 18 at 16,
    // so both have their centre at 25.
    engine::Shape& disc = *LeftNode(parent, std::move(name), {size, size}, (RingSize - size) / 2 + 8)
                               .AddComponent<engine::Shape>();
    disc.SetShapeType(engine::Shape::ShapeType::Ellipse);
    disc.SetFillColor(fill);
    return disc;
}

// One radio choice: a wide button area with the ring, dot and label laid out from its left.
SettingControls::Choice Radio(engine::GameObject& area, std::string name, const std::u16string& label, float x,
    float width, engine::ToggleGroup& group)
{
    engine::GameObject& object = UiLayout::Centred(area, std::move(name), {width, SettingControls::RowHeight - 12}, {x, 0});
    engine::Image& hit = *object.AddComponent<engine::Image>();
    // Fully transparent, this image is there to take the press, so the whole width of the choice
    // reacts and not just the ring. The ring and dot take no raycasts for the same reason.
    hit.SetColor({0, 0, 0, 0});
    engine::Shape& ring = Disc(object, "Ring", RingSize, White);
    ring.SetOutlineColor(Theme::InkSoft);
    ring.SetOutlineWidth(Theme::Outline);
    ring.SetRaycastTarget(false);
    engine::Shape& dot = Disc(object, "Checkmark", DotSize, Theme::Vermilion);
    dot.SetRaycastTarget(false);
    // The label starts at 34 + 18 = 52, which is 10 past the ring's right side at 42, and its
    // width of width - 54 ends 2 short of the choice's edge.
    engine::GameObject& text = LeftNode(object, "Label", {width - RingSize - 20, SettingControls::RowHeight}, RingSize + 18);
    UiLayout::Label(text, label, Theme::BodyFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    auto& toggle = *object.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&hit);
    // The toggle shows the dot while it is on, and the ring stays visible in both states.
    toggle.SetGraphic(&dot);
    toggle.SetGroup(&group);
    return {&toggle, object.AddComponent<ToggleSE>()};
}
} // namespace

engine::GameObject& SettingControls::Row(
    UiColumn& column, std::string name, const std::u16string& caption, float controlWidth, float height)
{
    engine::GameObject& row = column.Row(std::move(name), height);
    // The caption's box spans the whole row, under the control area as well, so a long caption can
    // reach the control.
    UiLayout::Label(UiLayout::Fill(row, "Caption"), caption, Theme::BodyFontSize, Theme::Ink,
        engine::TextAnchor::MiddleLeft);
    engine::GameObject& area = *engine::GameObject::Create("Control", &row);
    engine::RectTransform& rect = area.transform();
    rect.SetAnchorMin({1, 0.5f});
    // Both anchors sit on the right edge, which makes sizeDelta the area's real size. With
    // stretched anchors it would be a difference from the parent, and the widths worked out in
    // ToggleRow and Check would be wrong.
    rect.SetAnchorMax({1, 0.5f});
    rect.SetPivot({1, 0.5f});
    rect.SetSizeDelta({controlWidth, height});
    rect.SetAnchoredPosition({0, 0});
    return area;
}

engine::Dropdown& SettingControls::Dropdown(engine::GameObject& area, const std::vector<std::u16string>& options)
{
    engine::GameObject& box = UiLayout::Fill(area, "Dropdown");
    // The box is stretched over the area, so -12 makes it 12 lower than the area, the same height
    // as the arrow's node in a standard row.
    box.transform().SetSizeDelta({0, -12});
    engine::Image& face = UiLayout::Panel(box, White);
    engine::GameObject& caption = UiLayout::Fill(box, "Label");
    caption.transform().SetSizeDelta({-MarkWidth - 24, 0});
    // The caption is 64 narrower than the box and moved 16 to the left, which leaves 16 free at
    // the left and 48 at the right: the arrow's 40 and a gap of 8.
    caption.transform().SetAnchoredPosition({-MarkWidth / 2 + 4, 0});
    engine::Text& text = UiLayout::Label(caption, u"", Theme::BodyFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    engine::GameObject& mark = *engine::GameObject::Create("Arrow", &box);
    engine::RectTransform& rect = mark.transform();
    rect.SetAnchorMin({1, 0.5f});
    rect.SetAnchorMax({1, 0.5f});
    rect.SetPivot({1, 0.5f});
    rect.SetSizeDelta({MarkWidth, RowHeight - 12});
    UiLayout::Label(mark, u"▼", Theme::BodyFontSize - 8, Theme::Vermilion);
    auto& dropdown = *box.AddComponent<engine::Dropdown>();
    dropdown.SetTargetGraphic(&face);
    dropdown.SetCaptionText(&text);
    dropdown.AddOptions(options);
    box.AddComponent<DropdownSE>();
    return dropdown;
}

std::array<SettingControls::Choice, 2> SettingControls::TogglePair(
    engine::GameObject& area, const std::u16string& first, const std::u16string& second)
{
    // Passing exactly two labels guarantees that both entries read below exist.
    const std::vector<Choice> row = ToggleRow(area, {first, second});
    return {row[0], row[1]};
}

// Divides the area evenly and centres the choices around its middle. An area of 360 with three
// labels gives a width of 120 each and offsets of -120, 0 and 120. There must be at least one
// label, since the width is divided by the count and the first toggle is switched on.
std::vector<SettingControls::Choice> SettingControls::ToggleRow(
    engine::GameObject& area, const std::vector<std::u16string>& labels)
{
    auto& group = *area.AddComponent<engine::ToggleGroup>();
    const float count = static_cast<float>(labels.size());
    const float width = area.transform().sizeDelta().x / count;
    std::vector<Choice> row;
    for (std::size_t i = 0; i < labels.size(); ++i)
        row.push_back(Radio(area, "Toggle" + std::to_string(i), labels[i],
            (static_cast<float>(i) - (count - 1) / 2) * width, width, group));
    // Set without notifying, so building the row does not count as a choice by the player.
    row.front().toggle->SetIsOnWithoutNotify(true);
    return row;
}

// Builds a single on/off control with the same left column as the radio choices, so labels line up
// when both kinds are used.
SettingControls::Choice SettingControls::Check(engine::GameObject& area, const std::u16string& label)
{
    engine::GameObject& object = UiLayout::Fill(area, "CheckToggle");
    engine::Image& hit = *object.AddComponent<engine::Image>();
    hit.SetColor({0, 0, 0, 0});
    engine::GameObject& box = LeftNode(object, "Box", {RingSize, RingSize}, 8);
    UiLayout::Panel(box, Theme::InkSoft);
    // The white square is 6 smaller than the dark box beneath it, which leaves a frame 3 wide on
    // each side. The mark is created after it and so is drawn on top.
    engine::GameObject& inside = UiLayout::Centred(box, "Inside", {RingSize - 6, RingSize - 6});
    UiLayout::Panel(inside, White);
    engine::GameObject& mark = UiLayout::Centred(box, "Checkmark", {DotSize, DotSize});
    engine::Image& check = UiLayout::Panel(mark, Theme::Vermilion);
    const float labelWidth = area.transform().sizeDelta().x - RingSize - 20;
    UiLayout::Label(LeftNode(object, "Label", {labelWidth, RowHeight}, RingSize + 18), label, Theme::BodyFontSize,
        Theme::Ink, engine::TextAnchor::MiddleLeft);
    auto& toggle = *object.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&hit);
    toggle.SetGraphic(&check);
    toggle.SetIsOnWithoutNotify(true);
    auto& sound = *object.AddComponent<ToggleSE>();
    // This toggle belongs to no ToggleGroup, and the sound component has to be told so.
    sound.isToggleGroup = false;
    return {&toggle, &sound};
}

} // namespace game
