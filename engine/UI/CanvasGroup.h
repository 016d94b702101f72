#pragma once
// Fades, disables or lets the pointer through a whole subtree: alpha multiplies down the tree,
// interactable false disables every selectable below, blocksRaycasts false makes everything below
// invisible to raycasts. ignoreParentGroups stops the inheritance from groups above.
#include "Core/Behaviour.h"

namespace engine {

class CanvasGroup final : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value) { alpha_ = value < 0 ? 0 : (value > 1 ? 1 : value); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Whether every enabled group on the object and its ancestors allows interaction.
    static bool AllowsInteraction(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
