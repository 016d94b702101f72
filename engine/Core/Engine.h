#pragma once
// The running engine: one per process (or per test). It owns the scenes, the life cycle, routines and
// tweens, and runs a frame in this order:
//   Input systems -> Start of new behaviours -> Update -> routines resumed after a frame -> tweens ->
//   LateUpdate -> LayoutAndRender systems -> end-of-frame routines -> deferred destruction and
//   completion of scene loads and unloads.
#include "Core/FrameStage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class LifeCycle;
class RoutineScheduler;
class SceneSystem;
class TweenRunner;

class Engine final {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // Start-up: the hook runs once, after the first scene's objects had Awake and before any Start.
    void SetStartupHook(std::function<void()> hook);
    bool Boot(const std::string& firstScene);

    // One frame of the given real duration; game time advances by it times the time scale.
    void Step(double realDeltaSeconds);

    // OnAppPause(paused) to every enabled behaviour on an active object.
    void PauseApp(bool paused);
    // OnApplicationQuit to every behaviour, then every object is destroyed; called during a frame or from
    // game code that the engine is calling, at the end of the (next) frame. Idempotent. Destroying the
    // engine without Quit sends no OnApplicationQuit.
    void Quit();
    bool inFrame() const { return inFrame_; }
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Extension points for the UI layer (input, layout and drawing).
    int AddFrameSystem(FrameStage stage, std::function<void()> system);
    void RemoveFrameSystem(int id);

    LifeCycle& lifeCycle() { return *lifeCycle_; }
    SceneSystem& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenRunner& tweens() { return *tweens_; }

private:
    struct FrameSystem {
        int id;
        FrameStage stage;
        std::function<void()> run;
    };
    void RunSystems(FrameStage stage);
    void EndFrame();
    void TearDown();
    static void ResetGlobals();

    std::unique_ptr<LifeCycle> lifeCycle_;
    std::unique_ptr<SceneSystem> scenes_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenRunner> tweens_;
    std::function<void()> startupHook_;
    std::vector<FrameSystem> systems_;
    int nextSystemId_ = 1;
    bool quitRequested_ = false;
    bool quit_ = false;
    bool quitAtEndOfFrame_ = false;
    bool inFrame_ = false;
};

} // namespace engine
