#pragma once
// The chrome every popup window template shares: a centred paper panel with a column inside, a title
// row with a vermilion rule, body rows, and a button row at the bottom.
#include "Views/Theme/UiColumn.h"
#include "Views/Theme/UiLayout.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class PopupWindowFrame final {
public:
    PopupWindowFrame(engine::GameObject& root, float width);

    UiColumn& column() { return rows; }
    engine::Text& Title(const std::u16string& text);
    engine::Text& Body(std::string name, const std::u16string& text, float height);
    // One centred button, or two side by side (the secondary on the left).
    engine::Button& OneButton(const std::u16string& label);
    void TwoButtons(const std::u16string& secondary, const std::u16string& primary, engine::Button*& secondaryButton,
        engine::Button*& primaryButton);
    // Ends the column and sizes the panel to it.
    void Finish();

private:
    engine::GameObject& root;
    UiColumn rows;
};

} // namespace game
