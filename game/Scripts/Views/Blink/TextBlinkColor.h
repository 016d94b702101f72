#pragma once
// Blinks the text on its object between a blink colour and the text's own colour, interval seconds
// each, starting with the blink colour; stopping restores the text's own colour.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Math/Color.h"
#include "Routines/RoutineHandle.h"

namespace engine {
class Text;
}

namespace game {

class TextBlinkColor : public CustomBehaviour {
public:
    engine::Color blinkColor {1, 1, 1, 1};
    float interval = 0.1f;

    bool IsBlink() const { return isBlink; }
    void SetIsBlink(bool value);

protected:
    void Start() override;

private:
    engine::Routine BlinkRoutine();
    void TakeText();

    bool isBlink = false;
    engine::Ref<engine::Text> targetText;
    engine::Color baseColor;
    bool isFirst = true;
    engine::RoutineHandle routine;
};

} // namespace game
