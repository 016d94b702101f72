#pragma once
// A development scene's one button: loads the engine scene "SampleScene", which the game does not have.
#include "Framework/CustomBehaviour.h"

namespace game {

class KanjiSceneController : public CustomBehaviour {
public:
    void OnClickSceneButton();
};

} // namespace game
