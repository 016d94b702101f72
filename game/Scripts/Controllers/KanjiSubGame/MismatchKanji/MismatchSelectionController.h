#pragma once
// One cell of the odd-one-out grid: the kanji it shows, whether that is the target, and whether it is
// still open. Its button reports the tap to the view.
#include "Core/Behaviour.h"
#include "Core/Ref.h"
#include "Math/Color.h"
#include "Views/Theme/Theme.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class MismatchSelectionController final : public engine::Behaviour {
public:
    int selectionIndex = 0;
    engine::Ref<engine::Text> selectionText;
    engine::Ref<engine::Button> selectionButton;
    engine::Ref<engine::Image> selectionBackground;
    engine::Color textNormalColor = Theme::Ink;
    engine::Color textPressedColor = Theme::InkSoft;
    engine::Color textDisableColor = Theme::InkSoft;
    engine::Color backNormalColor = Theme::Paper;
    engine::Color backPressedColor = Theme::Rule;

    void setSelectionText(const std::u16string& text, bool isCorrect);
    // Open: not pressed, normal colours, the button usable.
    void setSelectionButtonInitialize();
    // Closed: pressed, pressed colours, the button unusable.
    void setSelectionPressed();
    bool IsSelectionCorrect() const { return isSelectionCorrect; }
    bool IsPressed() const { return isPressed; }
    // Colours an unpressed target red.
    void debugAnswerDisp();

private:
    void Paint(engine::Color text, engine::Color back);

    bool isSelectionCorrect = false;
    bool isPressed = false;
};

} // namespace game
