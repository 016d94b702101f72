#pragma once
// One place of the recalled row: the chosen kanji (or "○") and the underline of the place to fill.
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "UI/Image.h"
#include "UI/Text.h"

#include <string>

namespace game {

class RememberAnswerCellController final : public CustomBehaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> underLineImage;

    void SetText(const std::u16string& value) { text->SetText(value); }
    void SetEnableUnderLine(bool enable)
    {
        if (engine::Image* line = underLineImage.get())
            line->gameObject().SetActive(enable);
    }
    bool IsUnderLineEnabled() const
    {
        const engine::Image* line = underLineImage.get();
        return line && line->gameObject().activeSelf();
    }
};

} // namespace game
