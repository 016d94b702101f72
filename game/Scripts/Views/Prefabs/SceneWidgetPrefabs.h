#pragma once
// Builders of the shared scene widgets for scene and template builders: the scene background, a menu
// button and the answer timer gauge, in the theme's look.
#include "Controllers/Commons/UI/Widgets/BackgroundImageController.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Math/Vector2.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class GameTimerGauge;
class KanjiGameInformationBarController;

class SceneWidgetPrefabs final {
public:
    // A full-size background behind the canvas's other children, showing sceneKey while the player has
    // chosen no background.
    static BackgroundImageController& Background(
        engine::GameObject& canvas, BackgroundImageController::BGKeyType sceneKey);
    // A menu button with its label and its status icons.
    static MenuButtonController& MenuButton(
        engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 offset);
    // A gauge bar with the seconds text at its right, wired into the gauge (Initialize is called).
    static void TimerGauge(
        engine::GameObject& parent, GameTimerGauge& gauge, engine::Vector2 size, engine::Vector2 offset);
    // The sub-games' picture bar across the screen, top units below the parent's top edge.
    static constexpr float InformationBarHeight = 52;
    static KanjiGameInformationBarController& KanjiGameInformationBar(engine::GameObject& parent, float top);
};

} // namespace game
