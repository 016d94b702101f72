#pragma once
// Clips the object's children (drawing and raycasts) to its rectangle; the object's own graphic is
// shown only with showMaskGraphic.
#include "Core/Behaviour.h"

namespace engine {

class Mask final : public Behaviour {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

private:
    bool showMaskGraphic_ = true;
};

} // namespace engine
