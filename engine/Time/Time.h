#pragma once
// Frame time. deltaTime and time are game time (scaled by timeScale; 0 stops them); the unscaled and
// real-time values always run. Read-only except the time scale; the frame loop advances it.
namespace engine {

class Time final {
public:
    static float deltaTime() { return static_cast<float>(state().deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }
    static float timeScale() { return state().timeScale; }
    static void SetTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
    static float time() { return static_cast<float>(state().time); }
    static double timeAsDouble() { return state().time; }
    static float unscaledTime() { return static_cast<float>(state().unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(state().realtime); }
    static double realtimeAsDouble() { return state().realtime; }
    static long frameCount() { return state().frameCount; }

private:
    friend class Engine;
    struct State {
        double deltaTime = 0;
        double unscaledDeltaTime = 0;
        float timeScale = 1;
        double time = 0;
        double unscaledTime = 0;
        double realtime = 0;
        long frameCount = 0;
    };
    static State& state();
    static void BeginFrame(double realDeltaSeconds);
    static void Reset() { state() = State(); }
};

} // namespace engine
