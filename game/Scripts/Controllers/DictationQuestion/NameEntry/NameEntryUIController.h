#pragma once
// The name entry screen's editor, with the texts that show a test record's category, point and time.
#include "Controllers/DictationQuestion/NameEntry/NameEntryEditor.h"
#include "Framework/DateTime.h"

namespace game {

class NameEntryUIController : public NameEntryEditor {
public:
    engine::Ref<engine::Text> modeText;
    engine::Ref<engine::Text> pointText;
    engine::Ref<engine::Text> timeText;

    void SetModeName(const std::u16string& name);
    void SetPointText(const std::u16string& point);
    void SetRecordTime(const DateTime& time);
};

} // namespace game
