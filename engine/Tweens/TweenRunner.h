/*
 * Holds the entries and the id counter behind the tween calls. An entry carries type-free
 * callbacks, so one runner serves every value type: apply receives the eased fraction, not the
 * value itself.
 */
#pragma once
// Steps the running tweens once per frame. Internal; game code uses Tween.
#include "Tweens/Ease.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;

class TweenRunner final {
public:
    struct Entry {
        int id = 0;
        std::string name;
        const GameObject* target = nullptr;
        // Shared flag that can still be read after the target is gone; target itself is only
        // compared by address.
        std::shared_ptr<const bool> targetAlive;
        const Behaviour* owner = nullptr; // null: no owner besides the target
        // Must be set whenever owner is set, since it is read without a null test.
        std::shared_ptr<const bool> ownerAlive;
        int ownerGeneration = 0;
        float seconds = 0;
        float elapsed = 0;
        Ease ease = Ease::Linear;
        bool realTime = false;
        // Frame of the Add call; the first advance comes in a later frame.
        long startFrame = 0;
        bool stopped = false;
        std::function<void(float eased)> apply;
        std::function<void()> onComplete;
    };

    int Add(Entry entry);
    void Step();
    void Stop(int id);
    void StopByName(std::string_view name);
    void StopTarget(const GameObject& target);
    bool IsRunning(int id) const;
    int CountFor(const GameObject& target) const;
    std::size_t runningCount() const;
    void Clear() { entries_.clear(); }

private:
    static bool Live(const Entry& entry);
    void Advance(Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries_;
    // Starts at 1, which leaves 0 free to mean no tween.
    int nextId_ = 1;
};

} // namespace engine
