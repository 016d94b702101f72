#pragma once
// Fits a panel to the screen's safe area once when it starts.
#include "Core/Behaviour.h"
#include "Core/Ref.h"
#include "Math/Rect.h"

namespace engine {
class RectTransform;
}

namespace game {

class SafeArea final : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> panel;

protected:
    void Start() override;

private:
    void ApplySafeArea(engine::Rect area);

    engine::Rect lastSafeArea;
};

} // namespace game
