/*
 * Holds keyed curves and named events, sorts both by time as they are added, and reads them back
 * by time to drive an object or report the events passed.
 */
#include "Animation/AnimationClip.h"

#include <algorithm>

namespace engine {

// The stable sort keeps keys of equal time in the order given, which makes a step: at that time
// the first one's value holds, just after it the last one's.
AnimationClip& AnimationClip::AddCurve(std::vector<Keyframe> keys, Setter setter)
{
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    curves_.push_back(Curve {std::move(keys), std::move(setter)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName)
{
    events_.push_back(ClipEvent {time, std::move(functionName)});
    std::stable_sort(
        events_.begin(), events_.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return *this;
}

// Holds the end values outside the keys and gives 0 for none. Between keys (0, 0) and (2, 10),
// time 0.5 gives 2.5.
float AnimationClip::Evaluate(const std::vector<Keyframe>& keys, float time)
{
    if (keys.empty())
        return 0;
    if (time <= keys.front().time)
        return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            const float span = b.time - a.time;
            return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
        }
    }
    return keys.back().value;
}

void AnimationClip::Sample(GameObject& target, float time) const
{
    for (const Curve& curve : curves_)
        if (curve.setter)
            curve.setter(target, Evaluate(curve.keys, time));
}

// Excludes from and includes to, so back-to-back spans report an event once. An event at 0 needs a
// negative from.
std::vector<std::string> AnimationClip::EventsBetween(float from, float to) const
{
    std::vector<std::string> names;
    for (const ClipEvent& event : events_)
        if (event.time > from && event.time <= to)
            names.push_back(event.functionName);
    return names;
}

} // namespace engine
