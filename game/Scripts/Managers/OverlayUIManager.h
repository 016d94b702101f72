#pragma once
// Owns the overlay that lives above every scene for the whole run: popups, the full-screen fade and
// input blocker, the loading indicators.
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Core/Ref.h"
#include "Framework/ApplicationCustomBehaviour.h"

#include <string>

namespace game {

class OverlayUIManager : public ApplicationCustomBehaviour<OverlayUIManager> {
public:
    OverlayUIManager() : PREFAB_PATH("Prefabs/UI/OverlayUI") {}

    const std::string PREFAB_PATH;

    OverlayUIManagerFunctions& F() const { return *f; }
    // The part holder, or null when the overlay could not be built (or is gone at shutdown).
    OverlayUIManagerFunctions* FOrNull() const { return f.get(); }
    void SetF(OverlayUIManagerFunctions* functions) { f = functions; }

    void CreateUIInstance();
    // Builds a second overlay under this manager; nothing in the game calls it.
    void Initialize() { CreateUIInstance(); }

protected:
    void Awake() override;

private:
    engine::Ref<OverlayUIManagerFunctions> f;
};

} // namespace game
