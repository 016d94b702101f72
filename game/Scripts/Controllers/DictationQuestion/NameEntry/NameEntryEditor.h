#pragma once
// The handwritten name editor shared by the name entry screen and the ranking's rename window: the
// pad recognises each stroke automatically, its candidates show in a list, and the chosen one is
// appended to the name. Erasing removes one text element; a name holds at most MaxNameLength text
// elements, so that it fits a ranking row.
#include "Controllers/DictationQuestion/NameEntry/CharaListController.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Views/FreeHand/FreeHand.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class NameEntryEditor : public CustomBehaviour {
public:
    static constexpr int MaxNameLength = 8;

    engine::Ref<FreeHand> freeHand;
    engine::Ref<engine::GameObject> recgModeButtons;
    // 0: the button that opens the mode panel; 1 to 4: KanjiKana, Alphabet, Number, Symbol.
    std::vector<engine::Ref<engine::Text>> recgModeButtonTexts;
    engine::Ref<CharaListController> charaListController;
    engine::Ref<engine::Text> clearButtonText;
    engine::Ref<engine::Text> spaceButtonText;
    engine::Ref<engine::Text> nameText;

    // Starts from the player's name, automatic recognition in mode All, no candidates.
    void Initialize();
    void OnStrokeEndFreeHand(const std::u16string& values);
    void OnClickRecgModeAllButton();
    void OnClickRecgModeOtherButton(int index);
    void ChangeRecgMode();
    void OnClickBackSpaceButton();
    void OnClickSpaceButton();
    void OnClickDecisionButton();
    void ClickCharaCell(const std::u16string& chara);
    void ClearFreeHand();

    bool IsShowCharas() const { return isShowCharas; }
    void SetIsShowCharas(bool value);
    const std::u16string& CurrentName() const { return currentName; }
    FreeHand::RecgMode RecgMode() const { return recgMode; }
    bool IsChangeRecgMode() const { return isChangeRecgMode; }

protected:
    void OnDestroy() override;
    // Whether going stores the edited name as the player's name.
    virtual bool StoresNameOnDestroy() const { return true; }
    void SetCurrentName(std::u16string name);
    // Appends text unless the name would pass MaxNameLength text elements.
    void AppendName(const std::u16string& text);

private:
    void SetRecgMode(FreeHand::RecgMode mode);
    void UpdateButtonLabels();
    void UpdateNameText();
    std::u16string ModeLabel(int index) const;

    FreeHand::RecgMode recgMode = FreeHand::RecgMode::All;
    bool isChangeRecgMode = false;
    bool isShowCharas = false;
    std::u16string freeHandResult;
    std::u16string currentName;
    bool isInitialized = false;
};

} // namespace game
