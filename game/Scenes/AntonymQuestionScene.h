#pragma once
// The builder of scene 418, the antonym pairing quiz, and its entry in the sub-game menu's start table.
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

#include <string>

namespace engine {
class Scene;
}

namespace game {

class AntonymQuestionScene final {
public:
    // The how-to-play page, opened on the first visit.
    static inline const std::string HowToPage = "operating_instruction_antonym.html";

    static void Build(engine::Scene scene);
    static KanjiGameStartEntry StartEntry();
};

} // namespace game
