#pragma once
// The builder of scene 417, the maximum-stroke-number quiz, and its entry in the sub-game menu's start
// table.
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

#include <string>

namespace engine {
class Scene;
}

namespace game {

class MaxStrokeNumQuestionScene final {
public:
    // The how-to-play page, opened on the first visit.
    static inline const std::string HowToPage = "operating_instruction_max_stroke_num.html";
    static constexpr int ChoiceCount = 8;

    static void Build(engine::Scene scene);
    static KanjiGameStartEntry StartEntry();
};

} // namespace game
