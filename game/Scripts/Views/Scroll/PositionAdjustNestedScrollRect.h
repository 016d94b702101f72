#pragma once
// A horizontally paged nested scroll view: after a drag ends it waits, then snaps the content to the
// page whose half-interval holds the content's x.
#include <vector>

#include "Core/Event.h"
#include "Routines/RoutineHandle.h"
#include "Tweens/Ease.h"
#include "Views/Scroll/NestedScrollRect.h"

namespace game {

class PositionAdjustNestedScrollRect : public NestedScrollRect {
public:
    engine::Ease easeType = engine::Ease::OutQuint;
    float intervalSeconds = 0.2f;
    float snapSeconds = 0.3f;
    std::vector<float> posXList; // the content's x for each page, page 0 first
    engine::Event<> OnEndDraggHandler;

    bool Dragging() const { return dragging; }
    bool Snapping() const { return snapping; }
    int CurrentPageIndex() const { return prevPageIndex; }

    void SetMaxContentSize(int size)
    {
        maxContentSize = size;
        maxPageIndex = size - 1;
    }
    void SetPageIndex(int page);
    void SnapTo(int page);
    void SnapToNextPage() { SnapTo(prevPageIndex >= LastPage() ? 0 : prevPageIndex + 1); }
    void SnapToPrevPage() { SnapTo(prevPageIndex > 0 ? prevPageIndex - 1 : 0); }
    void Reset() { SnapTo(0); }

    // The first page whose half-interval to its neighbour holds x (bounds inclusive), else 0; with a
    // single page, that page.
    static int PageAt(const std::vector<float>& positions, float x);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    engine::Routine SnapRoutine();
    // The last page: as set, else that of the page positions.
    int LastPage() const { return maxContentSize > 0 ? maxPageIndex : static_cast<int>(posXList.size()) - 1; }
    int Clamp(int page) const;
    void SetContentX(float x);

    bool dragging = false;
    bool snapping = false;
    int prevPageIndex = 0;
    int maxContentSize = 0;
    int maxPageIndex = 0;
    engine::RoutineHandle snapRoutine;
};

} // namespace game
