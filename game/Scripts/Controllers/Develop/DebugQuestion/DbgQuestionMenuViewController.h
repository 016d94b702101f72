#pragma once
// The developer question menu's buttons: 0 and 1 open the viewer on the write or the read questions,
// 2 and 3 the cross-kanji puzzle in its developer modes; those two show "準備中" while the puzzle is
// not in this build.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/List.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

class DbgQuestionMenuViewController final : public CustomBehaviour {
public:
    // Kanji taken from each of the four answer levels for the developer mix.
    static constexpr std::array<int, 4> CrossKanjiMixCounts {3, 3, 2, 2};

    struct CrossKanjiButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::GameObject> comingBadge;
    };
    std::vector<CrossKanjiButton> crossKanjiButtons;

    void OnClickQuestionMenuButton(int menuIndex);
    void ShowCrossKanjiAvailability();
    static bool IsCrossKanjiAvailable();
    // From each answer level's kanji, in a fresh swap-shuffled order, the first CrossKanjiMixCounts of it.
    static List<std::u16string> CrossKanjiQuestionMix(const std::vector<List<std::u16string>>& levelKanji);
    // Stores the puzzle's in-play data for the developer mix: a whole run whose first stage asks it.
    static void StartCrossKanjiMix();
};

} // namespace game
