#pragma once
// The controls of the settings screen: background, sound effects, the two automatic review rules and
// the pen settings popup, each change stored and written out at once; the three resets behind their
// confirms (all data, score data, settings); the support mail, the name entry, the banner switch and
// the list of the maker's other apps, shown only when it has entries.
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Framework/CustomBehaviour.h"

#include <string>
#include <vector>

namespace engine {
class Dropdown;
class GameObject;
class Text;
class Toggle;
} // namespace engine

namespace game {

class ConfirmPopupWindow;
class CustomAreaLayout;
class TolvakAppListCellController;
class ToggleSE;

class PlayerSettingUIController final : public CustomBehaviour {
public:
    using Toggles = std::vector<engine::Ref<engine::Toggle>>;
    using ToggleSEs = std::vector<engine::Ref<ToggleSE>>;

    engine::Ref<engine::Dropdown> backgroundDropdown;
    Toggles seToggles; // on, off
    ToggleSEs seToggleSEs;
    engine::Template freeHandPopupTemplate;
    Toggles autoReviewOnToggles; // on, off
    ToggleSEs autoReviewOnToggleSEs;
    Toggles autoReviewOffToggles; // on, off
    ToggleSEs autoReviewOffToggleSEs;
    engine::Ref<engine::GameObject> tkAppListTitle;
    std::vector<engine::Ref<TolvakAppListCellController>> tkAppListCells;
    engine::Ref<engine::Text> tkAppListTitleText;
    engine::Ref<engine::Toggle> adToggle;
    engine::Ref<CustomAreaLayout> customAreaLayout;
    engine::Ref<ConfirmPopupWindow> initalizePopupWindow;
    std::vector<engine::Ref<engine::GameObject>> debugSettingObjects;

    static inline const std::u16string AppListTitle = u"アプリのご紹介です(ストアを開きます)";

    void OnValueChangedBackgroundDropdown(int value);
    void OnValueChangedSeOnToggleOn(bool isOn);
    void OnValueChangedAutoReviewOnToggleOn(bool isOn);
    void OnValueChangedAutoReviewOffToggleOn(bool isOn);
    void OnClickFreeHandSettingButton();
    void OnClickDeleteAllDataButton();
    void OnClickDeleteScoreDataButton();
    void OnClickSettingInitializeButton();
    void CloseInitializePopWindow();
    void OnValueChangedAdShowToggle(bool isOn);
    void OnClickSupportMailButton();
    void OnClickNameEntryButton();
    void SetAppListVisible(bool visible);

    // The resets run by the confirms' OK.
    void DeleteAllData();
    void DeleteScoreData();
    void InitializeSetting();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OpenInitializeConfirm(const std::u16string& description, void (PlayerSettingUIController::*reset)());
    static void ShowChoice(const Toggles& toggles, const ToggleSEs& sounds, bool isFirst);
    static void DeleteSuspendedPlays();
};

} // namespace game
