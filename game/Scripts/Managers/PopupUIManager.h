#pragma once
// A second overlay from the same template, for the network-check popups of the menus: its popups
// survive the closing of all overlay popups at a scene change.
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Core/Ref.h"
#include "Framework/ApplicationCustomBehaviour.h"

#include <string>

namespace game {

class PopupUIManager : public ApplicationCustomBehaviour<PopupUIManager> {
public:
    PopupUIManager() : PREFAB_PATH("Prefabs/UI/OverlayUI") {}

    const std::string PREFAB_PATH;

    OverlayUIManagerFunctions& F() const { return *f; }
    // The part holder, or null when the overlay could not be built (or is gone at shutdown).
    OverlayUIManagerFunctions* FOrNull() const { return f.get(); }
    void SetF(OverlayUIManagerFunctions* functions) { f = functions; }

    void CreateUIInstance();
    void Initialize() { CreateUIInstance(); }

protected:
    void Awake() override;

private:
    engine::Ref<OverlayUIManagerFunctions> f;
};

} // namespace game
