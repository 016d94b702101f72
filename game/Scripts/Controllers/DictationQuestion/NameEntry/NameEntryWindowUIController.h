#pragma once
// The rename window's editor: starts from the row's name, can empty the name at once, and stores the
// edited name as the player's name only after OK (MarkDecided); a cancelled window stores nothing.
#include "Controllers/DictationQuestion/NameEntry/NameEntryEditor.h"

namespace game {

class NameEntryWindowUIController : public NameEntryEditor {
public:
    void OnClickAllClearButton();
    void SetUserName(const std::u16string& userName);
    void MarkDecided() { isDecided = true; }

protected:
    bool StoresNameOnDestroy() const override { return isDecided; }

private:
    bool isDecided = false;
};

} // namespace game
