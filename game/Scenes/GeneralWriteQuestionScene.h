#pragma once
// Scene 419, GeneralWriteQuestion: the warlord-name writing game on the dictation question screen's
// layout (title bar, sentence, answer/hint/pen buttons, pad).
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

namespace engine {
class Scene;
}

namespace game {

class GeneralWriteQuestionScene final {
public:
    static void Build(engine::Scene scene);
    // The sub-game menu's start: the game type is written only on a resume onto the result screen.
    static KanjiGameStartEntry StartGeneralWrite();
};

} // namespace game
