#pragma once
// The frame shared by the screens' builders: a screen canvas holding the controller's object, whose
// first child is the content that slides, on the scene's background, and a title heading a column.
// A frame with a banner holds the controller's object in the game area above the banner area.
#include "Controllers/Commons/UI/Widgets/BackgroundImageController.h"
#include "Views/Theme/UiColumn.h"

#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

class CustomAreaLayout;

class ScreenFrame final {
public:
    ScreenFrame(const std::string& controllerName, const std::u16string& title);
    static ScreenFrame WithBanner(const std::string& controllerName, const std::u16string& title);

    engine::GameObject& canvas;
    CustomAreaLayout* layout;
    engine::GameObject& controllerObject;
    engine::GameObject& content;
    UiColumn column;

    // A centred button of the given width in a row of the column.
    engine::Button& BottomButton(std::string name, const std::u16string& label, bool primary, float width);

private:
    ScreenFrame(engine::GameObject& frameCanvas, CustomAreaLayout* bannerLayout, const std::string& controllerName,
        const std::u16string& title);
};

} // namespace game
