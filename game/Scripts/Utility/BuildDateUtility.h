#pragma once
// Shows the build date on a label when its scene starts.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "UI/Text.h"

namespace game {

class BuildDateUtility final : public CustomBehaviour {
public:
    engine::Ref<engine::Text> buildDateTextComponent;

protected:
    void Start() override;
};

} // namespace game
