#pragma once
// Makes the back key press the button on this object, while the player could press it too: the button
// is active, interactable, no screen change or touch block is under way, and it is the first thing
// hit at its centre. Registered with the back-key manager exactly while enabled.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Math/Vector3.h"

namespace engine {
class Button;
class Canvas;
} // namespace engine

namespace game {

class AndroidBackKeyButton : public CustomBehaviour {
public:
    // The manager drops the action after it ran once.
    bool isOneTime = true;

    bool IsOneTime() const { return isOneTime; }
    engine::Button* Button() const { return button.get(); }

    bool IsCanExecute();
    bool IsHitRaycast();
    // The button's centre in screen pixels, whatever its pivot.
    static engine::Vector3 GetCenterPosition(const engine::Button& button, engine::Canvas& canvas);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> button;
};

} // namespace game
