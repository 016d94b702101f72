#pragma once
// Scene 416, PersonChoiceQuestion: the person choice games on the dictation question screen's
// layout: title bar, sentence with its description, the answer/timer/pass row, the timer gauge and
// six name buttons in two columns (those past the stage's count hidden).
#include "Commons/Enums.h"
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

namespace engine {
class Scene;
}

namespace game {

class PersonChoiceQuestionScene final {
public:
    static constexpr float NameButtonWidth = 280;
    static constexpr float NameButtonHeight = 96;
    static constexpr float NameButtonGap = 16;

    static void Build(engine::Scene scene);
    // The sub-game menu's start of type 11, 12 or 13: the game type is written at the click.
    static KanjiGameStartEntry StartPersonChoice(Enums::KanjiGameType type);
    // Puts the three start entries into the start table.
    static void RegisterStarts();
};

} // namespace game
