#pragma once
// The answer timer of the choice games on the question screen (kana chips, person names): the gauge
// set to a stage's limit, stopped and resumed, run one frame at a time, refilled for coins, and the
// refill button usable only while the question is open and the player holds the cost (its cost shown
// in red otherwise).
#include "Controllers/Commons/GameTimerGauge.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class ChoiceAnswerTimer final {
public:
    ChoiceAnswerTimer() = delete;

    // The gauge at limit seconds with passTime of them used, drawn, stopped.
    static void Restart(GameTimerGauge& gauge, float limit, float passTime);
    static void StartOrStop(GameTimerGauge& gauge, bool isStart);
    // One frame of a running timer: the time used goes into passTime; true once the time is up.
    static bool Tick(GameTimerGauge& gauge, float& passTime);
    // Spends the refill's coins and starts the question's time again; false (nothing spent) when the
    // question is not open or the coins are short.
    static bool Refill(GameTimerGauge& gauge, float& passTime, bool questionOpen);
    static void RefreshRefillButton(engine::Button* button, engine::Text* coinText, bool questionOpen);
    static bool CanSpendRefill();
    // A sound effect of "Sounds/SE/", unless sound effects are off.
    static void PlaySound(const std::string& name);
};

} // namespace game
