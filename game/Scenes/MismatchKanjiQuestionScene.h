#pragma once
// The builder of scene 411, the odd-one-out puzzle, and its entry in the sub-game menu's start table.
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

#include <string>

namespace engine {
class Scene;
}

namespace game {

class MismatchKanjiQuestionScene final {
public:
    // The how-to-play page, opened on the first visit.
    static inline const std::string HowToPage = "operating_instruction_mismatch_kanji.html";
    static constexpr int SlotCount = 5;
    static constexpr int GridSide = 5;
    static constexpr float CellSize = 112;

    static void Build(engine::Scene scene);
    static KanjiGameStartEntry StartEntry();
};

} // namespace game
