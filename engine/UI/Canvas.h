#pragma once
// The root of a UI tree drawn over the screen. Root canvases span the screen at the scale their
// CanvasScaler gives; higher sorting orders draw on top and take the pointer first. A nested canvas
// belongs to its parent's drawing unless it overrides the sorting.
#include "Core/Behaviour.h"
#include "Core/Ref.h"

#include <vector>

namespace engine {

class Canvas final : public Behaviour {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value) { scaleFactor_ = value > 0 ? value : 1; }

    bool isRootCanvas() const;
    // The canvas this one draws with: itself when root or overriding, else its parent's.
    Canvas* rootCanvas();
    // Draws separately from any parent canvas (root, or nested with override sorting).
    bool DrawsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }
    // Sizes a root canvas to the screen at its scale factor.
    void FitToScreen();

    // Enabled canvases in the order they were enabled.
    static std::vector<Canvas*> ActiveCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    static inline std::vector<Ref<Canvas>> registry;
};

} // namespace engine
