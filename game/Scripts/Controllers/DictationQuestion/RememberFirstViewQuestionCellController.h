#pragma once
// One kanji of the memory question's row, shown in the display phase and after the recall.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "UI/Text.h"

#include <string>

namespace game {

class RememberFirstViewQuestionCellController final : public CustomBehaviour {
public:
    engine::Ref<engine::Text> text;

    void SetText(const std::u16string& value) { text->SetText(value); }
};

} // namespace game
