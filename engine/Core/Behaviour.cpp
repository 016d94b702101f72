/*
 * Turns enabled-flag changes into life-cycle notices and hands routines to the engine's scheduler,
 * tied to this behaviour.
 */
#include "Core/Behaviour.h"

#include "Core/Engine.h"
#include "Core/LifeCycle.h"
#include "Log/Debug.h"
#include "Routines/RoutineScheduler.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled)
{
    if (life_.enabled == enabled)
        return;
    life_.enabled = enabled;
    // Changed before the life cycle is told, so work started under the old value is already stale
    // by then.
    if (!enabled)
        ++life_.enableGeneration;
    Engine::Current().lifeCycle().OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return life_.enabled && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    if (!IsAlive() || !isActiveAndEnabled()) {
        Debug::LogError("StartRoutine: '" + name() + "' is inactive or disabled; the routine does not run");
        return {};
    }
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { Engine::Current().routines().Stop(handle); }

// Nothing is removed here; the new number marks the running routines as outdated.
void Behaviour::StopAllRoutines() { ++life_.routineGeneration; }

} // namespace engine
