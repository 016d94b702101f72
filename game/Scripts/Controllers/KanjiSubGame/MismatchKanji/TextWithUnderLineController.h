#pragma once
// One answer slot: a kanji (or the placeholder "〇") over an underline that marks the slot to fill next.
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "UI/Text.h"

#include <string>

namespace game {

class TextWithUnderLineController final {
public:
    static constexpr const char16_t* Placeholder = u"〇";

    engine::Ref<engine::GameObject> slotObject;
    engine::Ref<engine::Text> answerText;
    engine::Ref<engine::GameObject> underLine;

    void initAnswerDispText() { updateAnswerDispText(Placeholder); }
    void updateAnswerDispText(const std::u16string& text)
    {
        if (answerText)
            answerText->SetText(text);
    }
    void changeUnderLineVisible(bool visible)
    {
        if (underLine)
            underLine->SetActive(visible);
    }
    void SetVisible(bool visible)
    {
        if (slotObject)
            slotObject->SetActive(visible);
    }
    std::u16string Text() const { return answerText ? answerText->text() : std::u16string(); }
    bool IsUnderLineVisible() const { return underLine && underLine->activeSelf(); }
};

} // namespace game
