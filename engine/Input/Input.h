#pragma once
// The frame's input: the pointer (mouse as touch 0), keys and the wheel. The desktop program feeds SDL
// events in; tests inject pointer actions at screen points. Screen points are pixels with the origin at
// the bottom left, y up.
#include "Input/KeyCode.h"
#include "Input/PointerSample.h"
#include "Input/Touch.h"

#include <SDL2/SDL_events.h>

#include <set>
#include <vector>

namespace engine {

class Input final {
public:
    // Pointer
    static Vector2 mousePosition() { return state().position; }
    static bool GetMouseButton(int button) { return button == 0 && state().held; }
    static bool GetMouseButtonDown(int button) { return button == 0 && state().pressedThisFrame; }
    static bool GetMouseButtonUp(int button) { return button == 0 && state().releasedThisFrame; }
    static int touchCount();
    static Touch GetTouch(int index);
    static float mouseScrollDelta() { return state().scroll; }
    static bool multiTouchEnabled() { return state().multiTouch; }
    static void SetMultiTouchEnabled(bool enabled) { state().multiTouch = enabled; }

    // Keys
    static bool GetKey(KeyCode key) { return state().keysHeld.contains(key); }
    static bool GetKeyDown(KeyCode key) { return state().keysDown.contains(key); }
    static bool GetKeyUp(KeyCode key) { return state().keysUp.contains(key); }

    // Feeding (the frame loop and tests)
    static void BeginFrame();
    static void InjectPointer(PointerAction action, Vector2 screenPoint);
    static void InjectKey(KeyCode key, bool down);
    static void InjectScroll(float delta) { state().scroll += delta; }
    // Translates one SDL event; pixelsPerPoint maps window points to drawn pixels.
    static void HandleSdlEvent(const SDL_Event& event, int screenHeight, float pixelsPerPoint);
    // This frame's pointer changes, oldest first.
    static const std::vector<PointerSample>& PointerSamples() { return state().samples; }
    // While the event system delivers the events of one sample, touch 0 reads as that sample (so a
    // handler of a drag sees a moving touch even when the press came in the same frame). Null clears.
    static void SetCurrentSample(const PointerSample* sample);
    static void Reset() { state() = State(); }

private:
    struct State {
        Vector2 position;
        Vector2 positionAtFrameStart;
        bool held = false;
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
        bool multiTouch = true;
        float scroll = 0;
        std::vector<PointerSample> samples;
        bool sampling = false;
        PointerSample current;
        Vector2 previousSamplePosition;
        std::set<KeyCode> keysHeld, keysDown, keysUp;
    };
    static State& state();
};

} // namespace engine
