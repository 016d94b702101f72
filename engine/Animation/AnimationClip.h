#pragma once
// A small animation made in code: keyed float properties over time (each applied through a setter on
// the animated object) and named events at given times.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationClip final {
public:
    using Setter = std::function<void(GameObject& target, float value)>;

    AnimationClip(std::string name, float length, bool loop = false) :
        name_(std::move(name)), length_(length > 0 ? length : 0), loop_(loop)
    {
    }

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return loop_; }

    // Keys in time order; between keys the value is interpolated linearly, outside them held.
    AnimationClip& AddCurve(std::vector<Keyframe> keys, Setter setter);
    AnimationClip& AddEvent(float time, std::string functionName);

    // Applies every curve at the time.
    void Sample(GameObject& target, float time) const;
    // Names of the events with from < time <= to, in time order.
    std::vector<std::string> EventsBetween(float from, float to) const;
    static float Evaluate(const std::vector<Keyframe>& keys, float time);

private:
    struct Curve {
        std::vector<Keyframe> keys;
        Setter setter;
    };
    struct ClipEvent {
        float time;
        std::string functionName;
    };

    std::string name_;
    float length_;
    bool loop_;
    std::vector<Curve> curves_;
    std::vector<ClipEvent> events_;
};

} // namespace engine
