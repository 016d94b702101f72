#pragma once
// The ranking row template: a white card with the rank picture and rank, the name over the degree
// on the left, the point over the finish time on the right; the whole card is the row's button.
#include "Core/Template.h"

namespace engine {
class GameObject;
}

namespace game {

class ScoreRankingListController;

class ScoreRankingCellPrefab final {
public:
    static constexpr float Width = 600;
    static constexpr float Height = 124;

    static constexpr float ListGap = 8;
    static constexpr float ListHeight = 5 * Height + 4 * ListGap;

    static engine::Template Template();
    static void Build(engine::GameObject& root);
    // Stacks the five rows down the list object and gives its controller the template and parent.
    static void SetUpList(engine::GameObject& list, ScoreRankingListController& controller);
};

} // namespace game
