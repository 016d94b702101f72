#pragma once
// A small helper for template and scene builders: screen canvases, nodes placed by anchors, and
// themed texts, panels and buttons.
#include "Font/TextLayout.h"
#include "Math/Color.h"
#include "Math/Vector2.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class UiLayout final {
public:
    enum class ButtonStyle { Primary, Secondary };

    // Makes the object a screen canvas drawn at the sorting order, scaled from 640 x 1136 to the
    // screen's width, taking the pointer.
    static void ScreenCanvas(engine::GameObject& object, int sortingOrder = 0);
    // A new child that fills its parent.
    static engine::GameObject& Fill(engine::GameObject& parent, std::string name);
    // A new child of a fixed size, centred on the parent's centre plus offset.
    static engine::GameObject& Centred(
        engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 offset = {});
    static void Stretch(engine::RectTransform& rect);

    // A plain coloured rectangle filling the parent.
    static engine::Image& Backdrop(engine::GameObject& parent, std::string name, engine::Color color);
    // A rounded themed panel (sliced) of the given colour on an object.
    static engine::Image& Panel(engine::GameObject& object, engine::Color color);
    static engine::Text& Label(engine::GameObject& object, const std::u16string& text, int fontSize,
        engine::Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A themed button with a centred label (its child "Text").
    static engine::Button& Button(engine::GameObject& object, const std::u16string& label, ButtonStyle style);
    static engine::Text& ButtonLabel(engine::Button& button);
};

} // namespace game
