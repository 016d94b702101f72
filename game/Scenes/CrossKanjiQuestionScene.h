#pragma once
// The builder of scene 410, the cross-kanji puzzle, and its entry in the sub-game menu's start table.
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

#include <string>

namespace engine {
class Scene;
}

namespace game {

class CrossKanjiQuestionScene final {
public:
    // The how-to page, opened on the first visit.
    static inline const std::string HowToPage = "operating_instruction_cross_kanji.html";
    static constexpr float CellSize = 150;

    static void Build(engine::Scene scene);
    static KanjiGameStartEntry StartEntry();
};

} // namespace game
