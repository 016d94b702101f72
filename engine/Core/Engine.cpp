/*
 * Owns the engine's subsystems and runs them in a fixed order each frame. Boot loads the first
 * scene, then Step advances time, runs input, scripts, routines, tweens and rendering, and leaves
 * destruction and scene changes to EndFrame. Quit and the destructor both end in TearDown, which
 * works once.
 */
#include "Core/Engine.h"

#include "Core/Guarded.h"
#include "Core/LifeCycle.h"
#include "Core/Template.h"
#include "Resources/Resources.h"
#include "Routines/RoutineScheduler.h"
#include "Scene/SceneSystem.h"
#include "Time/Time.h"
#include "Time/WallClock.h"
#include "Tweens/TweenRunner.h"

#include <stdexcept>

namespace engine {
namespace {
Engine* current = nullptr;
}

Engine::Engine() :
    lifeCycle_(std::make_unique<LifeCycle>()), scenes_(std::make_unique<SceneSystem>(*lifeCycle_,
                                                   [this] {
                                                       // Read when called, so a hook set after construction
                                                       // still takes effect.
                                                       if (startupHook_)
                                                           startupHook_();
                                                   })),
    routines_(std::make_unique<RoutineScheduler>()), tweens_(std::make_unique<TweenRunner>())
{
    // A throw here skips the destructor, so the engine already running stays current.
    if (current)
        throw std::logic_error("only one Engine may run at a time");
    current = this;
    Time::Reset();
}

Engine::~Engine()
{
    // Done while current is still set, so that code run during unloading can reach the engine.
    TearDown();
    current = nullptr;
    ResetGlobals();
}

Engine& Engine::Current()
{
    if (!current)
        throw std::logic_error("no Engine is running");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::SetStartupHook(std::function<void()> hook) { startupHook_ = std::move(hook); }

bool Engine::Boot(const std::string& firstScene) { return scenes_->LoadNow(firstScene, LoadSceneMode::Single); }

void Engine::Step(double realDeltaSeconds)
{
    if (quit_)
        return;
    inFrame_ = true;
    Time::BeginFrame(realDeltaSeconds);
    {
        // Marks the life cycle as being walked for the stages below; the block closes before
        // EndFrame sweeps destroyed objects.
        const LifeCycle::Walk walk(*lifeCycle_);
        RunSystems(FrameStage::Input);
        lifeCycle_->RunStarts();
        lifeCycle_->RunUpdates();
        routines_->ResumeAfterUpdate();
        tweens_->Step();
        lifeCycle_->RunLateUpdates();
        RunSystems(FrameStage::LayoutAndRender);
        routines_->ResumeAtEndOfFrame();
    }
    EndFrame();
    inFrame_ = false;
    if (quitAtEndOfFrame_)
        Quit();
}

void Engine::EndFrame()
{
    lifeCycle_->SweepDestroyed();
    scenes_->CompleteDue();
    // Swept again because completing scene work can destroy more objects.
    lifeCycle_->SweepDestroyed();
    if (lifeCycle_->TakeDestroyedSomething())
        scenes_->FreeDestroyed();
}

void Engine::PauseApp(bool paused) { lifeCycle_->SendAppPause(paused); }

void Engine::Quit()
{
    if (quit_)
        return;
    // Tearing down now would pull objects from under the running loop. The request is only noted,
    // and Step calls Quit again once its frame is done.
    if (inFrame_ || lifeCycle_->walking()) {
        quitAtEndOfFrame_ = true;
        quitRequested_ = true;
        return;
    }
    lifeCycle_->SendApplicationQuit();
    TearDown();
}

void Engine::TearDown()
{
    if (quit_)
        return;
    // Set first, so a Quit made during unloading returns at once.
    quit_ = true;
    scenes_->UnloadEverything();
    lifeCycle_->SweepDestroyed();
    routines_->Clear();
    tweens_->Clear();
}

int Engine::AddFrameSystem(FrameStage stage, std::function<void()> system)
{
    systems_.push_back({nextSystemId_, stage, std::move(system)});
    return nextSystemId_++;
}

void Engine::RemoveFrameSystem(int id)
{
    std::erase_if(systems_, [id](const FrameSystem& system) { return system.id == id; });
}

void Engine::RunSystems(FrameStage stage)
{
    // Iterates over a copy, so a system may add or remove systems while running; such changes
    // count from the next pass.
    const std::vector<FrameSystem> snapshot = systems_;
    for (const FrameSystem& system : snapshot)
        if (system.stage == stage)
            Guarded(system.run);
}

void Engine::ResetGlobals()
{
    // These globals outlive the engine, so they are cleared to give a later one a fresh start.
    Time::Reset();
    WallClock::Reset();
    Template::ClearRegistry();
    Resources::Reset();
    Debug::Reset();
}

} // namespace engine
