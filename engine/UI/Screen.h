#pragma once
// The size of the drawn screen in pixels and its safe area (all of it on the desktop). The desktop
// program and the headless driver set it; canvases follow it.
#include "Math/Rect.h"

namespace engine {

class Screen final {
public:
    static int width() { return state().width; }
    static int height() { return state().height; }
    static Rect safeArea() { return Rect(0, 0, static_cast<float>(state().width), static_cast<float>(state().height)); }
    static float dpi() { return 160; }
    static void SetSize(int width, int height)
    {
        state().width = width > 0 ? width : 1;
        state().height = height > 0 ? height : 1;
    }

private:
    struct State {
        int width = 640;
        int height = 1136;
    };
    static State& state()
    {
        static State instance;
        return instance;
    }
};

} // namespace engine
