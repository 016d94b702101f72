#pragma once
// Draws its text four more times behind itself, moved by the effect distance, in the effect colour.
#include "Core/Behaviour.h"
#include "Math/Color.h"
#include "Math/Vector2.h"

namespace engine {

class Outline final : public Behaviour {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color value) { effectColor_ = value; }
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 value) { effectDistance_ = value; }
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value) { useGraphicAlpha_ = value; }

private:
    Color effectColor_ {0, 0, 0, 0.5f};
    Vector2 effectDistance_ {1, -1};
    bool useGraphicAlpha_ = true;
};

} // namespace engine
