/*
 * Shows one number of the list in a cell and keeps it in data, so that a tap can log the same
 * value.
 */
#include "Controllers/Develop/ListTest/ListTestItemCellController.h"

#include "Framework/GameLog.h"
#include "UI/Text.h"
#include "Framework/TextFormat.h"

namespace game {

void ListTestItemCellController::SetData(int itemIndex, int value)
{
    UpdateIndex(itemIndex);
    data = value;
    if (noText)
        noText->SetText(TextFormat::Format(u"{0}.", value));
}

void ListTestItemCellController::OnClickCell() { GameLog::Log(u"data={0}", data); }

} // namespace game
