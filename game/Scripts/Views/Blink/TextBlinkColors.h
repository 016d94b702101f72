/*
 * Passes one on/off value to each listed text, skipping empty entries; a text already in that
 * state ignores it and keeps its rhythm.
 */
#pragma once
// Blinks a set of texts together.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Views/Blink/TextBlinkColor.h"

#include <vector>

namespace game {

class TextBlinkColors : public CustomBehaviour {
public:
    std::vector<engine::Ref<TextBlinkColor>> blinkColors;

    void SetBlink(bool isBlink)
    {
        for (const auto& blink : blinkColors)
            if (blink)
                blink->SetIsBlink(isBlink);
    }
};

} // namespace game
