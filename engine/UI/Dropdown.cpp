/*
 * Keeps the options and the chosen index, mirrors the choice in the caption, and builds the open
 * list on demand. Show creates the list under the drawing canvas as a full-size blocker holding a
 * scrolling panel with one button per option. A click on the blocker hides the list, and a click
 * on a row hides it and then sets the value. list_ refers to the blocker and doubles as the
 * expanded state.
 */
#include "UI/Dropdown.h"

#include "Core/GameObject.h"
#include "Input/PointerEventData.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"

#include <algorithm>

namespace engine {

namespace {

// Longer lists keep this height, in canvas units, and scroll.
constexpr float MaxListHeight = 640;

// Makes the rectangle fill its parent and follow its size.
void Stretch(RectTransform& rect)
{
    rect.SetAnchorMin(Vector2(0, 0));
    rect.SetAnchorMax(Vector2(1, 1));
    rect.SetSizeDelta(Vector2(0, 0));
    rect.SetAnchoredPosition(Vector2(0, 0));
}

} // namespace

void Dropdown::SetOptions(std::vector<OptionData> options)
{
    // value_ is kept even if it now lies past the end; the caption is then blank until a valid
    // value is set.
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::u16string>& texts)
{
    for (const std::u16string& text : texts)
        options_.push_back(OptionData {text, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    options_.clear();
    // Written directly rather than through Set, so listeners are not told of the reset.
    value_ = 0;
    RefreshShownValue();
}

Text* Dropdown::captionText() const { return captionText_.get(); }

void Dropdown::SetCaptionText(Text* text)
{
    captionText_ = text;
    RefreshShownValue();
}

Image* Dropdown::captionImage() const { return captionImage_.get(); }

void Dropdown::SetCaptionImage(Image* image)
{
    captionImage_ = image;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool sendCallback)
{
    // With three options a value of 7 becomes 2. With no options there is no range to clamp to,
    // and the value is stored as given.
    if (!options_.empty())
        value = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    // Compared after clamping, so an out-of-range request that lands on the current option
    // notifies no one.
    if (value == value_)
        return;
    // The value and caption are updated before the listeners run, so they see the new state.
    value_ = value;
    RefreshShownValue();
    if (sendCallback)
        onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue()
{
    // An index outside the options shows as null, which empties the caption and hides the picture.
    const OptionData* shown =
        value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[static_cast<size_t>(value_)] : nullptr;
    if (Text* caption = captionText_.get())
        caption->SetText(shown != nullptr ? shown->text : u"");
    if (Image* picture = captionImage_.get()) {
        picture->SetSprite(shown != nullptr ? shown->image : nullptr);
        // Disabled when the option has no image, so that no blank picture is drawn.
        picture->SetEnabled(shown != nullptr && shown->image != nullptr);
    }
}

bool Dropdown::IsExpanded() const { return list_ != nullptr; }

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left)
        Show();
}

void Dropdown::Show()
{
    // An open list is not built twice, and an empty one is not opened.
    if (!isActiveAndEnabled() || !interactableInHierarchy() || IsExpanded() || options_.empty())
        return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (canvas == nullptr)
        return;
    // Parented to the drawing canvas so that masks between it and the dropdown do not clip the
    // list.
    list_ = BuildList(canvas->rootCanvas()->gameObject());
}

void Dropdown::Hide()
{
    if (GameObject* list = list_.get())
        Destroy(list);
    // Cleared at once so that IsExpanded is false from here on.
    list_ = nullptr;
}

void Dropdown::OnDisable()
{
    // The list is not a child of the dropdown, so it would stay open if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

GameObject* Dropdown::BuildList(GameObject& canvasRoot)
{
    // Covers the canvas behind the panel, so a click outside the list lands on it and closes the
    // list.
    GameObject* blocker = GameObject::Create("Dropdown List", &canvasRoot);
    Stretch(blocker->transform());
    blocker->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.08f));
    blocker->AddComponent<Button>()->onClick.Add(*this, [this] { Hide(); });

    const RectTransform& own = transform();
    const Rect rect = own.rect();
    const float rowHeight = itemHeight_ > 0 ? itemHeight_ : rect.height;
    // Twenty rows of 40 need 800 and are cut to 640; three rows need 120 and fit.
    const float height = std::min(rowHeight * static_cast<float>(options_.size()), MaxListHeight);
    // Place the list under the dropdown in the canvas's space, or above it when it would leave the screen.
    const RectTransform& canvasRect = canvasRoot.transform();
    // Goes through world space because the dropdown may sit several levels below the canvas, with
    // its own offsets and scale.
    const Vector3 bottomLeft =
        canvasRect.InverseTransformPoint(own.TransformPoint(Vector3(rect.xMin(), rect.yMin(), 0)));
    const Vector3 topLeft = canvasRect.InverseTransformPoint(own.TransformPoint(Vector3(rect.xMin(), rect.yMax(), 0)));
    const Rect canvasArea = canvasRect.rect();
    // With the dropdown's bottom at -200, a height of 640 would reach -840; a canvas ending at
    // -568 has no room, so the list goes above.
    const bool below = bottomLeft.y - height >= canvasArea.yMin();
    GameObject* panel = GameObject::Create("Panel", blocker);
    RectTransform& panelRect = panel->transform();
    // The pivot sits on the edge touching the dropdown, so the panel extends away from it: down
    // from its bottom, or up from its top.
    panelRect.SetPivot(Vector2(0, below ? 1.0f : 0.0f));
    panelRect.SetSizeDelta(Vector2(rect.width, height));
    panelRect.SetLocalPosition(Vector3(bottomLeft.x, below ? bottomLeft.y : topLeft.y, 0));
    auto* background = panel->AddComponent<Image>();
    background->SetSprite(SpriteLibrary::Shared().Load("UI/Skin/dropdown_panel"));
    background->SetType(Image::Type::Sliced);
    panel->AddComponent<RectMask2D>();

    GameObject* content = GameObject::Create("Content", panel);
    RectTransform& contentRect = content->transform();
    contentRect.SetAnchorMin(Vector2(0, 1));
    contentRect.SetAnchorMax(Vector2(1, 1));
    contentRect.SetPivot(Vector2(0.5f, 1));
    // The full height of all rows, which may exceed the panel's; the excess is what scrolls.
    contentRect.SetSizeDelta(Vector2(0, rowHeight * static_cast<float>(options_.size())));
    auto* scroll = panel->AddComponent<ScrollRect>();
    scroll->SetContent(&contentRect);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        BuildItem(*content, i, rowHeight);
    // The blocker is the root of everything built here, so destroying it removes the panel and
    // rows too.
    return blocker;
}

void Dropdown::BuildItem(GameObject& content, int index, float rowHeight)
{
    GameObject* item = GameObject::Create("Item " + std::to_string(index), &content);
    RectTransform& rect = item->transform();
    rect.SetAnchorMin(Vector2(0, 1));
    rect.SetAnchorMax(Vector2(1, 1));
    rect.SetPivot(Vector2(0.5f, 1));
    rect.SetSizeDelta(Vector2(0, rowHeight));
    // Rows hang from the content's top edge with y pointing up, so at a height of 40 the row with
    // index 2 sits at -80.
    rect.SetAnchoredPosition(Vector2(0, -rowHeight * static_cast<float>(index)));
    auto* background = item->AddComponent<Image>();
    const bool chosen = index == value_;
    background->SetColor(chosen ? Color(0, 0, 0, 0.1f) : Color(1, 1, 1, 0));
    item->AddComponent<Button>()->onClick.Add(*this, [this, index] {
        // Closed before the value is set, so a listener finds the dropdown collapsed and can open
        // it again.
        Hide();
        SetValue(index);
    });

    GameObject* label = GameObject::Create("Item Label", item);
    Stretch(label->transform());
    label->transform().SetSizeDelta(Vector2(-32, 0));
    auto* text = label->AddComponent<Text>();
    const Text* caption = captionText_.get();
    // Rows copy the caption's look. Without a caption the size follows the row: a height of 50
    // gives 22 after truncation.
    text->SetFontSize(caption != nullptr ? caption->fontSize() : static_cast<int>(rowHeight * 0.45f));
    text->SetColor(caption != nullptr ? caption->color() : Color::black());
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetText(options_[static_cast<size_t>(index)].text);
}

} // namespace engine
