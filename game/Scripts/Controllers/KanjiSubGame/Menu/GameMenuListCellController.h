#pragma once
// One cell of the sub-game menu: the game's name and its badge button. A press hands the cell to
// OnClickButtonhandler. A game that is open but not in this build shows its "coming" tag and its
// button stays switched off.
#include "Commons/Enums.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class MenuButtonController;

class GameMenuListCellController : public CustomBehaviour {
public:
    std::function<void(GameMenuListCellController&)> OnClickButtonhandler;
    engine::Ref<engine::Text> menuText;
    Enums::KanjiGameType kanjiGameType = Enums::KanjiGameType::CrossKanjiQuiz;
    engine::Ref<game::MenuButtonController> menuButtonController;
    engine::Ref<engine::GameObject> comingBadge;

    Enums::KanjiGameType KanjiGameType() const { return kanjiGameType; }
    game::MenuButtonController* MenuButtonController() const { return menuButtonController.get(); }
    void SetKanjiGameType(Enums::KanjiGameType type) { kanjiGameType = type; }
    void SetMenuText(const std::u16string& text);
    // Shows the "coming" tag and switches the button off for a game this build cannot start.
    void SetComing(bool coming);
    void OnClickButton();
};

} // namespace game
