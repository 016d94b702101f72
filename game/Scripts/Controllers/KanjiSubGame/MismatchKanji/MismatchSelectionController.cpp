/*
 * Keeps a grid cell's pressed flag, colours and button in step, with opening and closing each
 * setting all three. The widget references may be unset; the flags change all the same.
 */
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchSelectionController.h"

#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace game {

// Leaves the pressed flag and colours alone, so a reused cell also needs
// setSelectionButtonInitialize.
void MismatchSelectionController::setSelectionText(const std::u16string& text, bool isCorrect)
{
    if (selectionText)
        selectionText->SetText(text);
    isSelectionCorrect = isCorrect;
}

void MismatchSelectionController::setSelectionButtonInitialize()
{
    isPressed = false;
    Paint(textNormalColor, backNormalColor);
    if (selectionButton)
        selectionButton->SetInteractable(true);
}

void MismatchSelectionController::setSelectionPressed()
{
    isPressed = true;
    Paint(textPressedColor, backPressedColor);
    if (selectionButton)
        selectionButton->SetInteractable(false);
}

void MismatchSelectionController::debugAnswerDisp()
{
    // The red lasts until the next Paint, which opening or pressing the cell brings.
    if (isSelectionCorrect && !isPressed && selectionText)
        selectionText->SetColor({1, 0, 0, 1});
}

void MismatchSelectionController::Paint(engine::Color text, engine::Color back)
{
    if (selectionText)
        selectionText->SetColor(text);
    if (selectionBackground)
        selectionBackground->SetColor(back);
}

} // namespace game
