#pragma once
// A message with a title and one OK button.
#include "Controllers/Commons/UI/Popup/OkPopupWindow.h"

namespace game {

class SimplePopupWindow : public OkPopupWindow {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;

    void Initialize() override {}
    void SetText(const std::u16string& titleText, const std::u16string& descriptionText);
};

} // namespace game
