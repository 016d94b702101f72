#pragma once
// The frame shared by the screens' builders: a screen canvas holding the controller's object, whose
// first child is the content that slides, on the scene's background, and a title heading a column.
#include "Controllers/Commons/UI/Widgets/BackgroundImageController.h"
#include "Views/Theme/UiColumn.h"

#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

class ScreenFrame final {
public:
    ScreenFrame(const std::string& controllerName, const std::u16string& title);

    engine::GameObject& canvas;
    engine::GameObject& controllerObject;
    engine::GameObject& content;
    UiColumn column;

    // A centred button of the given width in a row of the column.
    engine::Button& BottomButton(std::string name, const std::u16string& label, bool primary, float width);
};

} // namespace game
