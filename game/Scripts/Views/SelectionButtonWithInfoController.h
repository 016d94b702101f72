#pragma once
// An answer-choice button with a second, smaller line of information under its label.
#include "Core/Ref.h"
#include "UI/Text.h"
#include "Views/SelectionButtonController.h"

#include <string>

namespace game {

class SelectionButtonWithInfoController final : public SelectionButtonController {
public:
    engine::Ref<engine::Text> infoText;

    void SetInfoText(const std::u16string& text);
    void SetActiveInfoText(bool enable);
};

} // namespace game
