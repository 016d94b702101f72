#pragma once
// The builder of scene 450, writing kanji from a radical, and its entry in the sub-game menu's start
// table. From the top: the title bar with the finish button, the question panel (the radical's name
// over the row of answer cells, the mark and the cover), the answer, hint and pen buttons, the pad.
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

#include <string>

namespace engine {
class Scene;
}

namespace game {

class BushuNameWriteQuestionScene final {
public:
    static inline const std::string HowToPage = "operating_instruction_bushu_kanji_write.html";
    static constexpr int CellCount = 5;
    static constexpr float CellSize = 104;

    static void Build(engine::Scene scene);
    static KanjiGameStartEntry StartEntry();
};

} // namespace game
