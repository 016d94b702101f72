/*
 * Turns a reward into the text shown for it, reading the number according to the kind: 20 coins
 * give "20コインプレゼント", a release gives the game's title.
 */
#include "Entities/User/Reward.h"

#include "Commons/GameStrings.h"
#include "Framework/InvalidOperationException.h"
#include "Framework/TextFormat.h"

namespace game {

std::u16string Reward::RewardDescription() const
{
    switch (rewardKind) {
    case Kind::ReleaseKanjiGame:
        return TextFormat::Format(
            u"「{0}」解放", GameStrings::KanjiGameTypeGameString(static_cast<Enums::KanjiGameType>(rewardNum)));
    case Kind::Coin:
        return TextFormat::Format(u"{0}コインプレゼント", rewardNum);
    default:
        // Background has no text and ends here.
        throw InvalidOperationException("RewardKind not case.");
    }
}

} // namespace game
