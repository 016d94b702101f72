#pragma once
// A window with an OK button. OnOk only reports the press; closing on OK is the opener's choice.
#include "Controllers/Commons/UI/Popup/OverlayPopupWindow.h"
#include "Core/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class OkPopupWindow : public OverlayPopupWindow {
public:
    engine::Event<> OnOkEvent;
    engine::Ref<engine::Text> okButtonText;

    void Initialize() override {}
    virtual void OnOk();
    void SetOkButtonText(const std::u16string& title);
};

} // namespace game
