/*
 * Runs the blink as a coroutine that SetIsBlink starts and stops; TakeText stores the text and its
 * colour once, from Start or the first SetIsBlink, so a blink requested before Start still has a
 * colour to restore.
 */
#include "Views/Blink/TextBlinkColor.h"

#include "Routines/Wait.h"
#include "UI/Text.h"

namespace game {

void TextBlinkColor::Start() { TakeText(); }

void TextBlinkColor::TakeText()
{
    if (targetText)
        return;
    targetText = gameObject().GetComponent<engine::Text>();
    if (targetText)
        baseColor = targetText->color();
}

void TextBlinkColor::SetIsBlink(bool value)
{
    TakeText();
    if (value == isBlink)
        return;
    isBlink = value;
    if (isBlink) {
        // Makes the first tint the blink colour, so the change shows at once, not one interval
        // later.
        isFirst = false;
        routine = StartRoutine(BlinkRoutine());
        return;
    }
    StopRoutine(routine);
    if (targetText)
        targetText->SetColor(baseColor);
}

engine::Routine TextBlinkColor::BlinkRoutine()
{
    while (isBlink) {
        if (targetText)
            targetText->SetColor(isFirst ? baseColor : blinkColor);
        isFirst = !isFirst;
        co_await engine::Wait::Seconds(interval);
    }
}

} // namespace game
