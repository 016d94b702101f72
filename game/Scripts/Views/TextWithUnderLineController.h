#pragma once
// One answer cell: its text and the underline shown under the cell being written.
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "UI/Text.h"

#include <string>

namespace game {

class TextWithUnderLineController final : public engine::Behaviour {
public:
    // The empty cell's placeholder (U+3007, not the circle of the question sentences).
    static inline const std::u16string Placeholder = u"\u3007";

    int index = 0;
    engine::Ref<engine::Text> dispText;
    engine::Ref<engine::GameObject> underLineObject;

    void initAnswerDispText() { updateAnswerDispText(Placeholder); }
    void updateAnswerDispText(const std::u16string& answerText)
    {
        if (dispText)
            dispText->SetText(answerText);
    }
    void changeUnderLineVisible(bool isVisible)
    {
        if (underLineObject)
            underLineObject->SetActive(isVisible);
    }
    void SetVisible(bool visible) { gameObject().SetActive(visible); }
    std::u16string Text() const { return dispText ? dispText->text() : std::u16string(); }
    bool IsUnderLineVisible() const { return underLineObject && underLineObject->activeSelf(); }
};

} // namespace game
