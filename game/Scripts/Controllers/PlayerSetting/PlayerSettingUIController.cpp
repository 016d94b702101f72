/*
 * Shows the stored settings in the controls and turns each change or tap into its action. Start
 * fills the controls from PreferenceData and UserDataManager, and after that the value handlers
 * store a new value and write it out immediately. The reset buttons share one confirm popup path
 * that receives the reset as a member pointer and runs it only on OK. The banner switch acts on
 * the banner and the layout and stores nothing.
 */
#include "Controllers/PlayerSetting/PlayerSettingUIController.h"

#include "Ad/AdExchangeBanner.h"
#include "Controllers/Commons/UI/Popup/FreeHandSettingPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Controllers/PlayerSetting/TolvakAppListCellController.h"
#include "Data/PreferenceData.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "UI/Dropdown.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "Utility/MailUtility.h"
#include "Views/Buttons/ToggleSE.h"
#include "Views/Layout/CustomAreaLayout.h"

namespace game {

namespace {
OverlayPopupContainer& Popups() { return OverlayUIManager::Instance().F().Popup(); }

// Stores a setting and writes the store out, so that a kill on this screen loses nothing.
template <class Value>
void StoreAndWrite(void (*store)(Value), Value value)
{
    // The value has to be in the store before Save, which takes no argument and writes what the
    // store holds by then.
    store(value);
    PreferenceData::Save();
}
} // namespace

void PlayerSettingUIController::Start()
{
    // Set without notifying, because this only displays the stored value and is not a change made
    // by the player.
    if (backgroundDropdown)
        backgroundDropdown->SetValueWithoutNotify(PreferenceData::BackgroundValue());
    ShowChoice(seToggles, seToggleSEs, PreferenceData::Se());
    ShowChoice(autoReviewOnToggles, autoReviewOnToggleSEs, PreferenceData::AutoReivewOn());
    ShowChoice(autoReviewOffToggles, autoReviewOffToggleSEs, PreferenceData::AutoReivewOff());
    // A notifying set could reach the ad switch handler and request or destroy the banner merely
    // because the screen opened.
    if (adToggle)
        adToggle->SetIsOnWithoutNotify(UserDataManager::Instance().IsAdShow());
    for (const auto& object : debugSettingObjects)
        if (object)
            object->SetActive(false);
    // With no entries both the title and the cells are hidden, so no heading is left over an empty
    // list.
    SetAppListVisible(!TolvakAppListCellController::Entries().empty());
    if (tkAppListTitleText)
        tkAppListTitleText->SetText(AppListTitle);
}

// Turns on the first toggle or the second with the toggle sounds muted.
void PlayerSettingUIController::ShowChoice(const Toggles& toggles, const ToggleSEs& sounds, bool isFirst)
{
    // Both toggles of the pair must be there, since index 0 stands for true and index 1 for false.
    // A shorter list leaves the controls as they are.
    if (toggles.size() < 2)
        return;
    // SetIsOn notifies, unlike the calls used for the dropdown and the ad switch, so the sounds
    // are skipped before it. They are restored afterwards, or the player's own taps would stay
    // silent.
    for (const auto& sound : sounds)
        if (sound)
            sound->SetIsSkip(true);
    if (const auto& shown = toggles[isFirst ? 0 : 1])
        shown->SetIsOn(true);
    for (const auto& sound : sounds)
        if (sound)
            sound->SetIsSkip(false);
}

void PlayerSettingUIController::OnDestroy() { PreferenceData::Save(); }

void PlayerSettingUIController::OnValueChangedBackgroundDropdown(int value) { StoreAndWrite(&PreferenceData::SetBackgroundValue, value); }

// The toggle's state is stored as the setting itself, so this fits only the "on" toggle of the
// pair; connected to the "off" toggle it would store the opposite. The two review handlers work
// the same way.
void PlayerSettingUIController::OnValueChangedSeOnToggleOn(bool isOn) { StoreAndWrite(&PreferenceData::SetSe, isOn); }

void PlayerSettingUIController::OnValueChangedAutoReviewOnToggleOn(bool isOn) { StoreAndWrite(&PreferenceData::SetAutoReivewOn, isOn); }

void PlayerSettingUIController::OnValueChangedAutoReviewOffToggleOn(bool isOn) { StoreAndWrite(&PreferenceData::SetAutoReivewOff, isOn); }

void PlayerSettingUIController::OnClickFreeHandSettingButton()
{
    auto* popup = Popups().Open<FreeHandSettingPopupWindow>(freeHandPopupTemplate, OverlayPopupContainer::NormalLayer);
    handWriteSettingPopup = popup;
    popup->OnOkEvent.Add(*this, [this] { CloseHandWriteSettingPopupWindow(); });
}

void PlayerSettingUIController::OnClickDeleteAllDataButton()
{
    OpenInitializeConfirm(u"全データ初期化します。\nよろしいですか？", &PlayerSettingUIController::DeleteAllData);
}

void PlayerSettingUIController::OnClickDeleteScoreDataButton()
{
    OpenInitializeConfirm(u"スコアデータ初期化します。\nよろしいですか？", &PlayerSettingUIController::DeleteScoreData);
}

void PlayerSettingUIController::OnClickSettingInitializeButton()
{
    OpenInitializeConfirm(u"設定を初期化します。\nよろしいですか？", &PlayerSettingUIController::InitializeSetting);
}

void PlayerSettingUIController::OpenInitializeConfirm(
    const std::u16string& description, void (PlayerSettingUIController::*reset)())
{
    ConfirmPopupWindow* popup = Popups().OpenConfirm(u"確認", description);
    initalizePopupWindow = popup;
    // The lambda copies the member pointer, so it stays valid after this method returns. Nothing
    // is reset when the popup is closed without OK.
    popup->OnOkEvent.Add(*this, [this, reset] { (this->*reset)(); });
}

void PlayerSettingUIController::CloseInitializePopWindow()
{
    // The reference is cleared whether or not a popup was still there, so a second call finds
    // nothing to close.
    if (ConfirmPopupWindow* popup = initalizePopupWindow.get())
        popup->Close();
    initalizePopupWindow = nullptr;
}

// Off leaves the banner area empty instead of running the layout pass, which would request the
// banner again at once while ads are shown.
void PlayerSettingUIController::OnValueChangedAdShowToggle(bool isOn)
{
    // Switching on requests the banner first and then lays out the areas again.
    if (isOn) {
        AdExchangeBanner::Instance().RequestBanner();
        if (customAreaLayout)
            customAreaLayout->Initialize();
        return;
    }
    AdExchangeBanner::Instance().DestroyBanner(false);
    if (customAreaLayout) {
        customAreaLayout->setAdAreaHeight(0);
        customAreaLayout->setGameAreaHeight();
    }
}

void PlayerSettingUIController::OnClickSupportMailButton() { MailUtility::OpenMailer(); }

void PlayerSettingUIController::OnClickNameEntryButton()
{
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        SceneTransitionManager::Scenes::Type::NameEntry, SceneTransitionManager::TransitionType::Type::Right);
}

void PlayerSettingUIController::SetAppListVisible(bool visible)
{
    if (tkAppListTitle)
        tkAppListTitle->SetActive(visible);
    for (const auto& cell : tkAppListCells)
        if (cell)
            cell->gameObject().SetActive(visible);
}

} // namespace game
