/*
 * Runs a small state machine in which each state is one clip, keyed by the clip's name. Play picks
 * the state and its start time, and Advance moves the time on, fires the events passed over,
 * samples the curves and, when a clip ends, plays the state's next one. Triggers wait in pending_
 * until the animator is active, then each one becomes a Play.
 */
#include "Animation/Animator.h"

#include "Animation/IAnimationEventHandler.h"
#include "Core/GameObject.h"
#include "Log/Debug.h"
#include "Time/Time.h"

#include <cmath>

namespace engine {

void Animator::AddState(std::shared_ptr<const AnimationClip> clip, std::string next)
{
    if (clip == nullptr)
        return;
    // Copied first, because the clip pointer is moved into the state on the next line.
    const std::string name = clip->name();
    states_[name] = State {std::move(clip), std::move(next)};
    if (defaultState_.empty())
        defaultState_ = name;
    if (current_.empty() && isActiveAndEnabled())
        Play(defaultState_);
}

void Animator::AddTrigger(std::string trigger, std::string state) { triggers_[std::move(trigger)] = std::move(state); }

void Animator::SetTrigger(const std::string& trigger)
{
    if (!triggers_.contains(trigger)) {
        Debug::LogWarning("[Animator] unknown trigger: " + trigger);
        return;
    }
    pending_.insert(trigger);
    if (isActiveAndEnabled())
        ConsumeTriggers();
}

void Animator::ConsumeTriggers()
{
    // The set is walked in name order, not the order of setting: with "Jump" and "Run" pending,
    // Jump's state plays first and Run's replaces it.
    for (auto it = pending_.begin(); it != pending_.end();) {
        const std::string state = triggers_[*it];
        it = pending_.erase(it);
        Play(state);
    }
}

void Animator::Play(const std::string& state, float normalizedTime)
{
    const auto found = states_.find(state);
    if (found == states_.end()) {
        Debug::LogWarning("[Animator] unknown state: " + state);
        return;
    }
    current_ = state;
    time_ = normalizedTime * found->second.clip->length();
    playing_ = true;
    found->second.clip->Sample(gameObject(), time_);
}

float Animator::normalizedTime() const
{
    const auto found = states_.find(current_);
    if (found == states_.end() || found->second.clip->length() <= 0)
        return 0;
    return time_ / found->second.clip->length();
}

void Animator::OnEnable()
{
    // current_ survives a disable, so enabling again resumes the state instead of restarting the
    // default. Triggers come afterwards and so override the default.
    if (current_.empty() && !defaultState_.empty())
        Play(defaultState_);
    ConsumeTriggers();
}

void Animator::Update()
{
    Advance((updateMode_ == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed_);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to)
{
    for (const std::string& name : clip.EventsBetween(from, to)) {
        for (Component* component : gameObject().components())
            if (auto* handler = dynamic_cast<IAnimationEventHandler*>(component);
                handler != nullptr && component->IsAlive())
                handler->OnAnimationEvent(name);
        animationEvent.Invoke(name);
    }
}

void Animator::Advance(float seconds)
{
    if (!playing_ || seconds <= 0)
        return;
    const auto found = states_.find(current_);
    if (found == states_.end())
        return;
    // Copies, since an event handler may replace this state through AddState while the clip is
    // still in use.
    const std::shared_ptr<const AnimationClip> clip = found->second.clip;
    const std::string next = found->second.next;
    const float length = clip->length();
    float from = time_;
    float to = time_ + seconds;
    if (from == 0)
        from = -1e-6f; // an event at time 0 fires on the first step
    if (clip->isLooping() && length > 0) {
        // With length 1, time 0.9 and a step of 0.3, this fires (0.9, 1], wraps to 0.2, then fires
        // from just below 0 so that events at time 0 repeat each lap.
        while (to > length) {
            FireEvents(*clip, from, length);
            to -= length;
            from = -1e-6f;
        }
        FireEvents(*clip, from, to);
        time_ = to;
        clip->Sample(gameObject(), time_);
        return;
    }
    time_ = std::min(to, length);
    FireEvents(*clip, from, time_);
    if (current_ != clip->name())
        return; // an event handler moved on
    clip->Sample(gameObject(), time_);
    // Time past the end is dropped: the next state starts at 0.
    if (to >= length) {
        playing_ = false;
        if (!next.empty())
            Play(next);
    }
}

} // namespace engine
