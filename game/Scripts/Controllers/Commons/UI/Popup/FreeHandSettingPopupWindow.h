#pragma once
// The pen settings: colour, width and automatic recognition. Shows the stored values when it opens and
// stores and writes out each change at once; OK only reports the press (the opener closes it).
#include "Controllers/Commons/UI/Popup/OkPopupWindow.h"
#include "Core/Ref.h"

#include <vector>

namespace engine {
class Dropdown;
class Toggle;
} // namespace engine

namespace game {

class ToggleSE;

class FreeHandSettingPopupWindow final : public OkPopupWindow {
public:
    engine::Ref<engine::Dropdown> lineColorDropdown; // white 0, yellow 1, red 2
    engine::Ref<engine::Dropdown> lineWidthDropdown; // thin 0, middle 1, thick 2
    std::vector<engine::Ref<engine::Toggle>> recognizeToggles; // automatic, manual
    std::vector<engine::Ref<ToggleSE>> recognizeToggleSEs;

    void Initialize() override;
    void OnValueChangedLineColorDropdown(int value);
    void OnValueChangedLineWidthDropdown(int value);
    void OnValueChangedRecognizeToggleAuto(bool isOn);
    // The toggles are a group: the automatic one reports every change.
    void OnValueChangedRecognizeToggleManual(bool) {}

protected:
    void OnDestroy() override;
};

} // namespace game
