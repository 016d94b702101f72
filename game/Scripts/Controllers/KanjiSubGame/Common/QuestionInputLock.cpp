/*
 * Lets the first Decide after Open through and turns later ones away without touching the pad
 * again.
 */
#include "Controllers/KanjiSubGame/Common/QuestionInputLock.h"

#include "Views/FreeHand/FreeHand.h"

namespace game {

void QuestionInputLock::AttachPad(FreeHand* attached) { pad = attached; }

bool QuestionInputLock::Decide()
{
    if (decided)
        return false;
    decided = true;
    if (pad)
        pad->StopRecognizeRoutine();
    return true;
}

} // namespace game
