#pragma once
// The ranking's rename window: the name editor in an OK / Cancel window. OK marks the edited name
// as decided (stored as the player's name when the window goes); Cancel keeps nothing.
#include "Controllers/Commons/UI/Popup/OkCancelPopupWindow.h"
#include "Controllers/DictationQuestion/NameEntry/NameEntryWindowUIController.h"
#include "Core/Ref.h"

#include <string>

namespace game {

class NameEntryWindowController : public OkCancelPopupWindow {
public:
    engine::Ref<NameEntryWindowUIController> uiController;

    void Initialize() override;
    void OnOk() override;
    void SetUserName(const std::u16string& userName);
    std::u16string GetUserName() const;
};

} // namespace game
