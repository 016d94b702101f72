/*
 * Reuses a set of cell objects for a long list by moving those that scroll out to the other end.
 * currentItemNo is the first item number of the window and diffPreFramePosition the scroll
 * distance already handled; Recycle changes both, DeleteUpdate neither.
 */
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
    // The last number of the window: 10 objects starting at item 5 hold items 5 to 14, so the
    // freed object gets 14.
    const int itemNo = instantateItemCount + currentItemNo - 1;
    Place(item, itemScale() * static_cast<float>(itemNo));
    onUpdateItem.Invoke(itemNo, item);
}

engine::GameObject* InfiniteScrollDragDrop::Outermost(bool nearestStart) const
{
    engine::GameObject* found = nullptr;
    float best = 0;
    for (const engine::Ref<engine::GameObject>& item : itemList) {
        if (!item)
            continue;
        const engine::Vector2 at = item->transform().anchoredPosition();
        // Along the axis, growing towards the end.
        const float offset = direction == Direction::Vertical ? -at.y : at.x;
        if (!found || (nearestStart ? offset < best : offset > best)) {
            found = item.get();
            best = offset;
        }
    }
    return found;
}

void InfiniteScrollDragDrop::Recycle()
{
    const float s = itemScale();
    // With a size of 0 the loops below would never advance.
    if (itemList.empty() || s <= 0)
        return;
    const int n = instantateItemCount;
    // With s 100, a difference of -250 recycles one cell and becomes -150, inside the band from
    // -200 to 0 where neither loop runs.
    while (anchoredPosition() - diffPreFramePosition < -2 * s) {
        diffPreFramePosition -= s;
        engine::GameObject* item = Outermost(true);
        if (!item)
            return;
        Place(*item, s * static_cast<float>(n + currentItemNo));
        onUpdateItem.Invoke(currentItemNo + n, *item);
        ++currentItemNo;
    }
    while (anchoredPosition() - diffPreFramePosition > 0) {
        diffPreFramePosition += s;
        engine::GameObject* item = Outermost(false);
        if (!item)
            return;
        // Lowered first, because the cell goes in front of the current first item.
        --currentItemNo;
        Place(*item, s * static_cast<float>(currentItemNo));
        onUpdateItem.Invoke(currentItemNo, *item);
    }
}

} // namespace game
