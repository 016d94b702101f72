/*
 * Builds UI nodes by creating child objects, setting their anchors and adding components styled
 * from Theme. The larger pieces rest on the smaller ones: Backdrop and Button create their child
 * through Fill, which uses Stretch, and Button writes its caption through Label. The returned
 * references let a builder adjust the result further.
 */
#include "Views/Theme/UiLayout.h"

#include "Core/GameObject.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/GraphicRaycaster.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Theme/Theme.h"

namespace game {

void UiLayout::ScreenCanvas(engine::GameObject& object, int sortingOrder)
{
    object.AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = object.AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({640, 1136});
    // A match of 0 scales by width alone: a screen 1280 pixels wide gets a factor of 2, and the
    // visible height in canvas units varies with the screen's shape.
    scaler->SetMatchWidthOrHeight(0);
    object.AddComponent<engine::GraphicRaycaster>();
}

engine::GameObject& UiLayout::Fill(engine::GameObject& parent, std::string name)
{
    engine::GameObject& child = *engine::GameObject::Create(std::move(name), &parent);
    Stretch(child.transform());
    return child;
}

engine::GameObject& UiLayout::Centred(
    engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 offset)
{
    engine::GameObject& child = *engine::GameObject::Create(std::move(name), &parent);
    engine::RectTransform& rect = child.transform();
    // Both anchors meet at the parent's centre, so the size delta is the child's actual size and
    // does not follow the parent's.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return child;
}

void UiLayout::Stretch(engine::RectTransform& rect)
{
    // With the anchors on opposite corners, the size delta is the difference from the parent's
    // size, so zero makes the rectangle match the parent and follow its resizing.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

engine::Image& UiLayout::Backdrop(engine::GameObject& parent, std::string name, engine::Color color)
{
    engine::Image& image = *Fill(parent, std::move(name)).AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Image& UiLayout::Panel(engine::GameObject& object, engine::Color color)
{
    engine::Image& image = *object.AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Shared().Load("Textures/UI/popup_window"));
    // Slicing keeps the sprite's corners at their own size while the middle stretches to fit the
    // panel.
    image.SetType(engine::Image::Type::Sliced);
    image.SetColor(color);
    return image;
}

engine::Text& UiLayout::Label(engine::GameObject& object, const std::u16string& text, int fontSize, engine::Color color,
    engine::TextAnchor alignment)
{
    engine::Text& label = *object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetLineSpacing(Theme::LineSpacing);
    // The text takes no pointer hits, so a press on a button's caption reaches the face behind it.
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& UiLayout::Button(engine::GameObject& object, const std::u16string& label, ButtonStyle style)
{
    const bool primary = style == ButtonStyle::Primary;
    engine::Image& face = *object.AddComponent<engine::Image>();
    face.SetSprite(engine::SpriteLibrary::Shared().Load("Textures/UI/button"));
    face.SetType(engine::Image::Type::Sliced);
    face.SetColor(primary ? Theme::Vermilion : Theme::PaperShade);
    engine::Button& button = *object.AddComponent<engine::Button>();
    // The button shows its state changes on this graphic, so the face has to exist first.
    button.SetTargetGraphic(&face);
    // The child's name is a contract with ButtonLabel, which finds the caption by it; change both
    // together.
    engine::Text& text =
        Label(Fill(object, "Text"), label, Theme::ButtonFontSize, primary ? Theme::OnAccent : Theme::Ink);
    text.SetFontStyle(engine::FontStyle::Bold);
    return button;
}

engine::Text& UiLayout::ButtonLabel(engine::Button& button)
{
    // The button needs a direct child named "Text" that carries a Text component, as Button
    // creates it.
    return *button.transform().Find("Text")->GetComponent<engine::Text>();
}

} // namespace game
