/*
 * Runs tweens from a list of heap-held entries. Add appends one, Step advances the live ones and
 * then erases the rest, and the Stop methods only set a flag, so stopping a tween from inside its
 * own callback leaves its entry in memory until Step sweeps. Live is the shared test behind
 * stepping, sweeping and the queries.
 */
#include "Tweens/TweenRunner.h"

#include "Core/Behaviour.h"
#include "Core/Guarded.h"
#include "Time/Time.h"

#include <algorithm>

namespace engine {

int TweenRunner::Add(Entry entry)
{
    entry.id = nextId_++;
    entry.startFrame = Time::frameCount();
    entries_.push_back(std::make_unique<Entry>(std::move(entry)));
    return entries_.back()->id;
}

bool TweenRunner::Live(const Entry& entry)
{
    // An entry with no targetAlive flag counts as dead, so Add needs one set for the tween to run
    // at all.
    if (entry.stopped || !entry.targetAlive || !*entry.targetAlive)
        return false;
    // ownerAlive is read before owner is dereferenced. A changed generation ends the tween even if
    // the owner is enabled again by now.
    return !entry.owner || (*entry.ownerAlive && entry.owner->enableGeneration() == entry.ownerGeneration);
}

void TweenRunner::Step()
{
    // Callbacks may add tweens while the loop runs. The count fixed here leaves those for a later
    // step, and the entry reference survives the vector growing because each entry has its own
    // allocation.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (Live(entry) && entry.startFrame < Time::frameCount())
            Advance(entry);
    }
    std::erase_if(entries_, [](const auto& entry) { return !Live(*entry); });
}

void TweenRunner::Advance(Entry& entry)
{
    entry.elapsed += entry.realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A duration of zero or less finishes on the first step. With 0.5 seconds, 0.4 elapsed and a
    // frame of 0.2, elapsed becomes 0.6 and progress is exactly 1.
    const bool finished = entry.seconds <= 0 || entry.elapsed >= entry.seconds;
    const float progress = finished ? 1.0f : entry.elapsed / entry.seconds;
    Guarded([&] { entry.apply(Evaluate(entry.ease, progress)); });
    // apply may have stopped the tween or destroyed its target, so liveness is tested again before
    // completing.
    if (!finished || !Live(entry))
        return;
    // Set before onComplete so that the callback already sees this tween as not running.
    entry.stopped = true;
    if (entry.onComplete)
        Guarded(entry.onComplete);
}

void TweenRunner::Stop(int id)
{
    for (auto& entry : entries_)
        if (entry->id == id)
            entry->stopped = true;
}

void TweenRunner::StopByName(std::string_view name)
{
    // An empty name matches nothing; otherwise it would stop every unnamed tween.
    for (auto& entry : entries_)
        if (!name.empty() && entry->name == name)
            entry->stopped = true;
}

void TweenRunner::StopTarget(const GameObject& target)
{
    for (auto& entry : entries_)
        if (entry->target == &target)
            entry->stopped = true;
}

bool TweenRunner::IsRunning(int id) const
{
    return std::any_of(
        entries_.begin(), entries_.end(), [id](const auto& entry) { return entry->id == id && Live(*entry); });
}

int TweenRunner::CountFor(const GameObject& target) const
{
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
        [&target](const auto& entry) { return entry->target == &target && Live(*entry); }));
}

std::size_t TweenRunner::runningCount() const
{
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return Live(*entry); }));
}

} // namespace engine
