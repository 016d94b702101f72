/*
 * Puts subGameSprite on the bar for types that IsSubMenuType accepts; for others the image keeps
 * its sprite.
 */
#include "Controllers/KanjiSubGame/Menu/KanjiGameInformationBarController.h"

#include "Models/KanjiSubGame/Menu/KanjiGameMenuList.h"
#include "UI/Image.h"

namespace game {

void KanjiGameInformationBarController::Initialize(Enums::KanjiGameType kanjiGameType)
{
    if (image && KanjiGameMenuList::IsSubMenuType(kanjiGameType))
        image->SetSprite(subGameSprite);
}

} // namespace game
