#pragma once
// Runs the layout of a UI tree: for each axis (horizontal first), layout groups measure bottom up, then
// size fitters and layout groups apply top down.
namespace engine {

class RectTransform;

class LayoutSystem final {
public:
    static void Run(RectTransform& root);

private:
    static void Measure(RectTransform& node, int axis);
    static void Apply(RectTransform& node, int axis);
};

} // namespace engine
