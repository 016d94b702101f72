/*
 * Shows the sprite at a 0-based rank, or hides the image's object when the rank lies outside the
 * list of icons.
 */
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingIconController.h"

#include "Core/GameObject.h"
#include "UI/Image.h"

namespace game {

void ScoreRankingIconController::SetRankingIcon(int index)
{
    if (!rankIconImage)
        return;
    const bool shown = index >= 0 && index < static_cast<int>(icons.size());
    rankIconImage->gameObject().SetActive(shown);
    if (shown)
        rankIconImage->SetSprite(icons[static_cast<std::size_t>(index)]);
}

} // namespace game
