/*
 * Builds one row of the result list: number, judge mark, sentence with readings, and review
 * toggle, placed at fixed distances from the left edge. The row is a button as a whole, while the
 * toggle has its own touch area on top. ResultItemCellController receives pointers to the parts to
 * fill in and gets both kinds of tap. The texts are empty after Build, so a cell shows its
 * question only once the controller has set them.
 */
#include "Views/Prefabs/ResultItemCellPrefab.h"

#include "Controllers/DictationQuestion/WriteQuestionResult/ResultItemCellController.h"
#include "Core/GameObject.h"
#include "Render/PixelCanvas.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/LayoutElement.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "Views/Buttons/ToggleSE.h"
#include "Views/Prefabs/RubyTextPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "Views/ruby_text.h"

#include <memory>

namespace game {
namespace {
using Self = ResultItemCellPrefab;

constexpr float NoWidth = 52;
constexpr float JudgeSize = 60;
constexpr float ToggleWidth = 88;
// The sentence starts at 52 + 60 + 12 = 124, which is 12 units past the end of the judge mark.
constexpr float SentenceLeft = NoWidth + JudgeSize + 12;
// What remains after the left part, the toggle and a gap of 8: the sentence ends at RowWidth - 96
// and the toggle begins at RowWidth - 88.
constexpr float SentenceWidth = Self::RowWidth - SentenceLeft - ToggleWidth - 8;
constexpr float CheckBoxSize = 44;

// The toggle's check: a white tick on a vermilion square.
engine::SpritePtr CheckSprite()
{
    constexpr int size = 72;
    // Converts a channel from the range 0 to 1 to a byte; adding 0.5 rounds to the nearest value
    // where the cast alone would cut off, so 0.5 becomes 128.
    const auto channel = [](float value) { return static_cast<Uint8>(value * 255.0f + 0.5f); };
    const engine::Color accent = Theme::Vermilion;
    engine::PixelCanvas canvas(size, size);
    // Clears the canvas to transparent first, so the area outside the rounded corners stays
    // see-through.
    canvas.Fill({0, 0, 0, 0});
    canvas.FillRoundedRect(0, 0, size, size, 12, {channel(accent.r), channel(accent.g), channel(accent.b), 255});
    canvas.StrokePolyline({{16, 37}, {30, 51}, {56, 22}}, 9, false, {255, 255, 255, 255});
    return std::make_shared<engine::Sprite>("result_review_check", canvas.Release());
}

// A child anchored at the row's left edge, left units in, centred vertically.
engine::GameObject& AtLeft(engine::GameObject& row, std::string name, float left, engine::Vector2 size)
{
    engine::GameObject& child = *engine::GameObject::Create(std::move(name), &row);
    engine::RectTransform& rect = child.transform();
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    // With the pivot on the left edge, the position given is where the child begins, whatever its
    // width.
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({left, 0});
    return child;
}

// The box is 16 lower than the row, 8 at the top and 8 at the bottom. The text and the ruby
// component share one object, and the controller keeps a pointer to each.
void BuildSentence(engine::GameObject& root, ResultItemCellController& cell)
{
    engine::GameObject& sentence = AtLeft(root, "QuestionText", SentenceLeft, {SentenceWidth, Self::RowHeight - 16});
    engine::Text& text =
        UiLayout::Label(sentence, u"", Self::SentenceFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    text.SetLineSpacing(1.9f); // room for the readings between lines
    text.SetSupportRichText(true);
    auto& ruby = *sentence.AddComponent<ruby_text>();
    ruby.pfRubyPrefab = RubyTextPrefab::Shared();
    cell.questionText = &text;
    cell.ruby = &ruby;
}

// Stacks the check box and its caption over a transparent image that spans the toggle. The box
// sits 14 above the middle and the caption 28 below it.
void BuildReviewToggle(engine::GameObject& root, ResultItemCellController& cell)
{
    engine::GameObject& object =
        AtLeft(root, "ReviewToggle", Self::RowWidth - ToggleWidth, {ToggleWidth, Self::RowHeight - 16});
    engine::Image& hit = *object.AddComponent<engine::Image>();
    hit.SetColor({1, 1, 1, 0}); // takes the tap over the whole toggle
    engine::GameObject& box = UiLayout::Centred(object, "Box", {CheckBoxSize, CheckBoxSize}, {0, 14});
    auto& frame = *box.AddComponent<engine::Shape>();
    frame.SetShapeType(engine::Shape::ShapeType::RoundedRectangle);
    frame.SetCornerRadius(8);
    frame.SetFillColor(Theme::OnAccent);
    frame.SetOutlineColor(Theme::InkSoft);
    frame.SetOutlineWidth(Theme::Outline);
    // The box and the tick lie over the hit image, so both give up raycasts and leave the tap to
    // it.
    frame.SetRaycastTarget(false);
    engine::GameObject& mark = UiLayout::Centred(box, "Checkmark", {CheckBoxSize, CheckBoxSize});
    engine::Image& check = *mark.AddComponent<engine::Image>();
    // Drawn once, when the first cell is built, and shared by the cells after it; a long list does
    // not repeat the painting.
    static const engine::SpritePtr checkSprite = CheckSprite();
    check.SetSprite(checkSprite);
    check.SetRaycastTarget(false);
    engine::GameObject& label = UiLayout::Centred(object, "Label", {ToggleWidth, 30}, {0, -28});
    UiLayout::Label(label, u"復習", 20, Theme::InkSoft);

    auto& toggle = *object.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&hit);
    toggle.SetGraphic(&check);
    // Sets the starting state without raising onValueChanged, so building a row does not count as
    // a choice by the player.
    toggle.SetIsOnWithoutNotify(false);
    auto& sound = *object.AddComponent<ToggleSE>();
    sound.isToggleGroup = false;
    // The new value is dropped, as the handler takes no argument; the cell holds the toggle itself
    // through reviewToggle.
    toggle.onValueChanged.Add(cell, [&cell](bool) { cell.OnValueChangedReviewToggle(); });
    cell.reviewToggle = &toggle;
    cell.toggleSE = &sound;
}
} // namespace

engine::Template ResultItemCellPrefab::Template() { return engine::Template("ResultItemCell", Build); }

void ResultItemCellPrefab::Build(engine::GameObject& root)
{
    root.transform().SetSizeDelta({Self::RowWidth, Self::RowHeight});
    auto& layout = *root.AddComponent<engine::LayoutElement>();
    // The minimum equals the preferred height, so a layout parent short of space cannot squeeze
    // the row.
    layout.SetPreferredHeight(Self::RowHeight);
    layout.SetMinHeight(Self::RowHeight);
    engine::Image& face = UiLayout::Panel(root, Theme::OnAccent);
    auto& cell = *root.AddComponent<ResultItemCellController>();

    engine::GameObject& no = AtLeft(root, "NoText", 8, {NoWidth, 40});
    cell.noText = &UiLayout::Label(no, u"", 22, Theme::InkSoft, engine::TextAnchor::MiddleLeft);
    engine::GameObject& judge = AtLeft(root, "JudgeImage", NoWidth, {JudgeSize, JudgeSize});
    engine::Image& mark = *judge.AddComponent<engine::Image>();
    // The mark is only a picture; without raycasts it lets a tap through to the row's button.
    mark.SetRaycastTarget(false);
    cell.judgeImage = &mark;
    // The order is fixed: the circle at index 0, the cross at index 1.
    cell.judgeSprits = {engine::SpriteLibrary::Shared().Load("Textures/Marks/maru"),
        engine::SpriteLibrary::Shared().Load("Textures/Marks/batsu")};
    BuildSentence(root, cell);
    BuildReviewToggle(root, cell);

    // The button goes on the root and tints the row's panel, so a tap on the number, mark or
    // sentence selects the whole row.
    auto& button = *root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    button.onClick.Add(cell, [&cell] { cell.OnClickCell(); });
}

} // namespace game
