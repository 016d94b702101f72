#pragma once
// Runs the layout of the UI: for each axis (horizontal first), layout groups measure bottom up, then
// size fitters and layout groups apply top down. Only objects that carry a group or a fitter take
// part; they register themselves while enabled.
#include <vector>

namespace engine {

class Behaviour;
class RectTransform;

class LayoutSystem final {
public:
    // Every registered layout component that is active, in one pass per axis.
    static void RunAll();
    // The components below (and on) the root only.
    static void Run(RectTransform& root);

    static void Register(Behaviour& controller);
    static void Unregister(Behaviour& controller);

private:
    struct Entry {
        Behaviour* controller;
        int depth;
    };
    static void RunEntries(std::vector<Entry> entries);
    static std::vector<Entry> Live(const RectTransform* root);
};

} // namespace engine
