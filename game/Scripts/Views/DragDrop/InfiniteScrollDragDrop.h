#pragma once
// The recycling list under a drag-and-drop list. It recycles by position, the cell object nearest the
// start or the end, so that a cell held at an edge while the list scrolls is never taken; a deleted
// cell's object moves to the far end and takes the item number there.
#include "Views/Scroll/InfiniteScroll.h"

namespace game {

class InfiniteScrollDragDrop final : public InfiniteScroll {
public:
    void DeleteUpdate(engine::RectTransform& cell);
    void Recycle() override;

private:
    // The shown cell object nearest the start (or the end), or null.
    engine::GameObject* Outermost(bool nearestStart) const;
};

} // namespace game
