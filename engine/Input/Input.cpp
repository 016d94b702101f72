/*
 * Keeps one shared pointer, key and wheel state, fed by SDL events or by injected calls and read
 * back as mouse, touch and key queries. BeginFrame has to run before the frame's events are fed,
 * because it clears the one-frame edges, wheel and samples while held keys and the held button
 * carry over. Touch 0 is derived from that state, or from a single sample while one is being
 * delivered.
 */
#include "Input/Input.h"

namespace engine {

namespace {

// Keys outside this list become None, which InjectKey drops.
KeyCode KeyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_c: return KeyCode::C;
    case SDLK_l: return KeyCode::L;
    case SDLK_s: return KeyCode::S;
    default: return KeyCode::None;
    }
}

} // namespace

Input::State& Input::state()
{
    static State instance;
    return instance;
}

void Input::BeginFrame()
{
    State& s = state();
    s.pressedThisFrame = false;
    s.releasedThisFrame = false;
    s.scroll = 0;
    s.samples.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    // Becomes the base of this frame's touch delta, unless a press moves it again.
    s.positionAtFrameStart = s.position;
}

int Input::touchCount()
{
    const State& s = state();
    // The frame of the release still counts one touch, so that its Ended phase can be read.
    return s.held || s.releasedThisFrame || s.sampling ? 1 : 0;
}

void Input::SetCurrentSample(const PointerSample* sample)
{
    State& s = state();
    if (sample == nullptr) {
        s.sampling = false;
        return;
    }
    // Runs before current is overwritten. A Down that opens a delivery starts from its own
    // position, giving a zero delta; other samples measure from the last one delivered.
    s.previousSamplePosition =
        s.sampling || sample->action != PointerAction::Down ? s.current.position : sample->position;
    s.sampling = true;
    s.current = *sample;
}

Touch Input::GetTouch(int index)
{
    const State& s = state();
    Touch touch;
    if (index != 0 || touchCount() == 0)
        return touch;
    if (s.sampling) {
        static constexpr TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
        touch.position = s.current.position;
        touch.deltaPosition = s.current.position - s.previousSamplePosition;
        // Indexed by PointerAction, so the table has to keep the order Down, Move, Up.
        touch.phase = phases[static_cast<int>(s.current.action)];
        return touch;
    }
    touch.position = s.position;
    touch.deltaPosition = s.position - s.positionAtFrameStart;
    // When press and release fall in one frame, Began wins here; the samples still hold both.
    if (s.pressedThisFrame)
        touch.phase = TouchPhase::Began;
    else if (s.releasedThisFrame)
        touch.phase = TouchPhase::Ended;
    else if (touch.deltaPosition.x != 0 || touch.deltaPosition.y != 0)
        touch.phase = TouchPhase::Moved;
    else
        touch.phase = TouchPhase::Stationary;
    return touch;
}

void Input::InjectPointer(PointerAction action, Vector2 screenPoint)
{
    State& s = state();
    // A repeated Down or an Up without a press is dropped, so presses and releases alternate in
    // the samples.
    if (action == PointerAction::Down && s.held)
        return;
    if (action == PointerAction::Up && !s.held)
        return;
    s.position = screenPoint;
    if (action == PointerAction::Down) {
        s.held = true;
        s.pressedThisFrame = true;
        // The jump to the press point does not count as movement of the touch.
        s.positionAtFrameStart = screenPoint;
    } else if (action == PointerAction::Up) {
        s.held = false;
        s.releasedThisFrame = true;
    }
    s.samples.push_back(PointerSample {action, screenPoint});
}

void Input::InjectKey(KeyCode key, bool down)
{
    if (key == KeyCode::None)
        return;
    State& s = state();
    if (down) {
        // A key already held gives no second down edge.
        if (!s.keysHeld.contains(key))
            s.keysDown.insert(key);
        s.keysHeld.insert(key);
    } else {
        s.keysHeld.erase(key);
        s.keysUp.insert(key);
    }
}

void Input::HandleSdlEvent(const SDL_Event& event, int screenHeight, float pixelsPerPoint)
{
    const auto toScreen = [&](int x, int y) {
        // SDL's y grows downwards, so it is flipped after scaling; screenHeight is already in
        // pixels. With height 800 and 2 pixels per point, y 100 becomes 600.
        return Vector2(static_cast<float>(x) * pixelsPerPoint,
            static_cast<float>(screenHeight) - static_cast<float>(y) * pixelsPerPoint);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (event.button.button == SDL_BUTTON_LEFT)
            InjectPointer(down ? PointerAction::Down : PointerAction::Up, toScreen(event.button.x, event.button.y));
        else if (event.button.button == SDL_BUTTON_X1)
            InjectKey(KeyCode::Escape, down);
        break;
    }
    case SDL_MOUSEMOTION: InjectPointer(PointerAction::Move, toScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: InjectScroll(static_cast<float>(event.wheel.y)); break;
    case SDL_KEYDOWN:
        if (event.key.repeat == 0)
            InjectKey(KeyOf(event.key.keysym.sym), true);
        break;
    case SDL_KEYUP: InjectKey(KeyOf(event.key.keysym.sym), false); break;
    default: break;
    }
}

} // namespace engine
