#pragma once
// Plays code-defined clips on its object. The first state added plays when the animator is enabled;
// named triggers ("Run") jump to a state; a state may be followed by another when its clip ends.
// Clip events reach every IAnimationEventHandler on the object and the animationEvent listeners.
#include "Animation/AnimationClip.h"
#include "Core/Behaviour.h"
#include "Core/Event.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class Animator final : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    Event<const std::string&> animationEvent;

    void AddState(std::shared_ptr<const AnimationClip> clip, std::string next = {});
    // SetTrigger(trigger) moves to the state.
    void AddTrigger(std::string trigger, std::string state);
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger) { pending_.erase(trigger); }
    void Play(const std::string& state, float normalizedTime = 0);

    const std::string& currentState() const { return current_; }
    bool IsInState(const std::string& state) const { return current_ == state; }
    float normalizedTime() const;
    bool isPlaying() const { return playing_; }
    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    UpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode value) { updateMode_ = value; }

    // Advances by the given seconds (the frame's Update does it with the frame time).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        std::string next;
    };
    void FireEvents(const AnimationClip& clip, float from, float to);
    void ConsumeTriggers();

    std::map<std::string, State> states_;
    std::string defaultState_;
    std::map<std::string, std::string> triggers_;
    std::set<std::string> pending_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    float speed_ = 1;
    UpdateMode updateMode_ = UpdateMode::Normal;
};

} // namespace engine
