#pragma once
// The builder of scene 414, the idiom-from-meaning quiz, and its entry in the sub-game menu's start
// table.
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

#include <string>

namespace engine {
class Scene;
}

namespace game {

class FourCharacterIdiomMeanQuestionScene final {
public:
    // The how-to-play page, opened on the first visit.
    static inline const std::string HowToPage = "operating_instruction_four_character_idiom_mean.html";
    // The scene holds a button for the largest choice count of the stage table.
    static constexpr int ChoiceButtonCount = 8;

    static void Build(engine::Scene scene);
    static KanjiGameStartEntry StartEntry();
};

} // namespace game
