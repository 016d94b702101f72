#pragma once
// The builder of scene 420, the family-crest quiz, and its entry in the sub-game menu's start table.
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

#include <string>

namespace engine {
class Scene;
}

namespace game {

class FamilyCrestQuestionScene final {
public:
    // The how-to-play page, opened on the first visit.
    static inline const std::string HowToPage = "operating_instruction_family_crest.html";
    static constexpr float CrestSize = 240;

    static void Build(engine::Scene scene);
    static KanjiGameStartEntry StartEntry();
};

} // namespace game
