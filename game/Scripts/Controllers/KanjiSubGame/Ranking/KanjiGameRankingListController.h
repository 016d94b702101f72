#pragma once
// The five rows of a sub-game ranking: the dictation ranking's rows, the newest one blinking and
// tappable after a play that entered it.
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingListController.h"

namespace game {

class KanjiGameRankingListController final : public ScoreRankingListController {};

} // namespace game
