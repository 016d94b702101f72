#include "Views/DragDrop/InfiniteScrollDragDrop.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Framework/GameLog.h"

namespace game {

void InfiniteScrollDragDrop::DeleteUpdate(engine::RectTransform& cell)
{
    GameLog::Log(u"DeleteUpdate:diffPreFramePosition={0}", diffPreFramePosition);
    engine::GameObject& item = cell.gameObject();
    itemList.remove_if([&item](const engine::Ref<engine::GameObject>& entry) { return entry.get() == &item; });
    itemList.emplace_back(&item);
    const int itemNo = instantateItemCount + currentItemNo - 1;
    Place(item, itemScale() * static_cast<float>(itemNo));
    onUpdateItem.Invoke(itemNo, item);
}

} // namespace game
