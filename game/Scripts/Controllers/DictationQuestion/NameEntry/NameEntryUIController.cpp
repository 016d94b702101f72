/*
 * Passes a category name, a point string and a record time to their labels, skipping a label that
 * is not set; the time is written down to the minute.
 */
#include "Controllers/DictationQuestion/NameEntry/NameEntryUIController.h"

#include "UI/Text.h"

namespace game {

void NameEntryUIController::SetModeName(const std::u16string& name)
{
    if (modeText)
        modeText->SetText(name);
}

void NameEntryUIController::SetPointText(const std::u16string& point)
{
    if (pointText)
        pointText->SetText(point);
}

void NameEntryUIController::SetRecordTime(const DateTime& time)
{
    if (timeText)
        timeText->SetText(time.ToString(u"yyyy/MM/dd HH:mm"));
}

} // namespace game
