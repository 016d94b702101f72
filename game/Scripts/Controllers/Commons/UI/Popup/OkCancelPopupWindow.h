#pragma once
// A window with OK and Cancel buttons.
#include "Controllers/Commons/UI/Popup/OkPopupWindow.h"

namespace game {

class OkCancelPopupWindow : public OkPopupWindow {
public:
    engine::Event<> OnCancelEvent;
    engine::Ref<engine::Text> cancelButtonText;

    void Initialize() override {}
    virtual void OnCancel();
    void SetCancelButtonText(const std::u16string& title);
};

} // namespace game
