/*
 * Turns a zero-based crest index into the sprite on the image, with the sign and range checked
 * before the cast to unsigned.
 */
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestImageController.h"

#include "UI/Image.h"

namespace game {

void FamilyCrestImageController::SetCrest(int index)
{
    if (!image)
        return;
    if (index < 0 || index >= static_cast<int>(sprites.size())) {
        GameLog::Log(u"[FamilyCrestImageController] no crest picture {0}", index);
        image->SetSprite(nullptr);
        return;
    }
    image->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

} // namespace game
