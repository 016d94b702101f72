/*
 * Copies the stored pen preferences into the controls, then sends each later change through one
 * store-and-save path. Initialize sets the controls without raising the dropdowns' change events
 * or the toggle sounds. Destroying the window saves once more before the base class cleans up.
 */
#include "Controllers/Commons/UI/Popup/FreeHandSettingPopupWindow.h"

#include "Data/PreferenceData.h"
#include "UI/Dropdown.h"
#include "UI/Toggle.h"
#include "Views/Buttons/ToggleSE.h"

namespace game {

namespace {
void SetSkip(const std::vector<engine::Ref<ToggleSE>>& sounds, bool skip)
{
    for (const auto& sound : sounds)
        if (sound)
            sound->SetIsSkip(skip);
}

template <class Value>
void StoreAndWrite(void (*store)(Value), Value value)
{
    // The setter goes first so that Save writes out the new value.
    store(value);
    PreferenceData::Save();
}
} // namespace

void FreeHandSettingPopupWindow::Initialize()
{
    if (lineColorDropdown)
        lineColorDropdown->SetValueWithoutNotify(PreferenceData::LineColorValue());
    if (lineWidthDropdown)
        lineWidthDropdown->SetValueWithoutNotify(PreferenceData::LineWidthValue());
    // Both toggles are needed to index below; with fewer, the dropdowns are already filled and the
    // toggles stay as they were.
    if (recognizeToggles.size() < 2)
        return;
    // Skipping spans only this SetIsOn, so later changes by the player are not skipped.
    SetSkip(recognizeToggleSEs, true);
    const auto& shown = recognizeToggles[PreferenceData::RecognizeAuto() ? 0 : 1];
    if (shown)
        shown->SetIsOn(true);
    SetSkip(recognizeToggleSEs, false);
}

void FreeHandSettingPopupWindow::OnValueChangedLineColorDropdown(int value) { StoreAndWrite(&PreferenceData::SetLineColorValue, value); }

void FreeHandSettingPopupWindow::OnValueChangedLineWidthDropdown(int value) { StoreAndWrite(&PreferenceData::SetLineWidthValue, value); }

void FreeHandSettingPopupWindow::OnValueChangedRecognizeToggleAuto(bool isOn) { StoreAndWrite(&PreferenceData::SetRecognizeAuto, isOn); }

void FreeHandSettingPopupWindow::OnDestroy()
{
    PreferenceData::Save();
    OkPopupWindow::OnDestroy();
}

} // namespace game
