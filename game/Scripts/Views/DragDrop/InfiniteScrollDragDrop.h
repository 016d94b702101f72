#pragma once
// The recycling list under a drag-and-drop list: a deleted cell's object moves to the far end and takes
// the item number there.
#include "Views/Scroll/InfiniteScroll.h"

namespace game {

class InfiniteScrollDragDrop final : public InfiniteScroll {
public:
    void DeleteUpdate(engine::RectTransform& cell);
};

} // namespace game
