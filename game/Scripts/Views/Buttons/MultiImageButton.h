#pragma once
// A button whose state colour tints every graphic in its target graphic's object and children, the
// target graphic included. Only the colour-tint transition is supported.
#include "Core/Ref.h"
#include "UI/Button.h"
#include "UI/Graphic.h"

#include <vector>

namespace game {

class MultiImageButton : public engine::Button {
public:
    // Every graphic in the target graphic's object and its children, found on first use.
    const std::vector<engine::Ref<engine::Graphic>>& Graphics();

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    std::vector<engine::Ref<engine::Graphic>> m_graphics;
    bool graphicsFound = false;
};

} // namespace game
