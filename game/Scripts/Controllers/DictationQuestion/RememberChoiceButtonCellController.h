#pragma once
// One choice button of the recall: a kanji on a button that is used up once chosen.
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "UI/Button.h"
#include "UI/Text.h"

#include <string>

namespace game {

class RememberChoiceButtonCellController final : public CustomBehaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;

    const std::u16string& Kanji() const { return text->text(); }
    void SetText(const std::u16string& value) { text->SetText(value); }
    void SetInteractable(bool interactable) { button->SetInteractable(interactable); }

protected:
    // Placed on an object, the cell takes that object's button and label.
    void Awake() override
    {
        if (!button)
            button = gameObject().GetComponent<engine::Button>();
        if (!text)
            text = gameObject().GetComponentInChildren<engine::Text>();
    }
};

} // namespace game
