#pragma once
// A scene load or unload under way. It finishes at the end of a later frame; `completed` handlers run
// then (at once when added after it finished).
#include <functional>
#include <vector>

namespace engine {

class AsyncOperation final {
public:
    bool isDone() const { return done_; }
    // False when the operation could not be done (unknown or not loaded scene).
    bool succeeded() const { return succeeded_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    void OnCompleted(std::function<void(AsyncOperation&)> handler);

private:
    friend class SceneSystem;
    void Finish(bool succeeded);

    bool done_ = false;
    bool succeeded_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

} // namespace engine
