#pragma once
// A recycling list: a fixed handful of row objects, copied from a template, shows any number of rows.
// While the content scrolls, the row object that leaves at one end moves to the other end and takes
// the next row index (raised through onUpdateItem); rows are never created or destroyed while
// scrolling. Indexes are raised without bounds: the setup hides rows outside its data.
#include <list>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Event.h"
#include "Core/Ref.h"
#include "Core/Template.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class IInfiniteScrollSetup;

class InfiniteScroll : public engine::Behaviour {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };
    using OnItemPositionChange = engine::Event<int, engine::GameObject&>;

    // The row template: a hidden child of the list (its layout is copied) and the builder of its copies.
    engine::Ref<engine::RectTransform> itemPrototype;
    engine::Template itemTemplate;
    int instantateItemCount = 9;
    Direction direction = Direction::Vertical;
    float spacing = 0;
    OnItemPositionChange onUpdateItem;

    engine::RectTransform& rectTransform() { return transform(); }
    // The scroll position along the axis: the content's negated y (vertical) or its x (horizontal).
    float anchoredPosition();
    void SetAnchoredPosition(float value);
    // The row pitch: the template's height (width) plus spacing; -1 without a template.
    float itemScale();

    // What a setup does once the rows exist: routes onUpdateItem to it (owned by owner), sizes the
    // content to rowCount rows and shows the first row.
    void ShowRows(engine::Behaviour& owner, IInfiniteScrollSetup& setup, int rowCount);
    void SetShowPositionIndex(int index) { SetAnchoredPosition(itemScale() * static_cast<float>(index)); }
    void Restart();
    float GetCurrentScrollPosition() { return anchoredPosition(); }
    void SetStartScrollPosition(float pos) { SetAnchoredPosition(pos); }

    // The row objects in display order and the row index of the first one.
    const std::list<engine::Ref<engine::GameObject>>& ItemList() const { return itemList; }
    int CurrentItemNo() const { return currentItemNo; }
    // Moves row objects for the current position; run each frame.
    void Recycle();

protected:
    void Start() override;
    void Update() override { Recycle(); }

private:
    void Setup();
    void Place(engine::GameObject& item, float offset);
    std::vector<IInfiniteScrollSetup*> Setups();

    std::list<engine::Ref<engine::GameObject>> itemList;
    float diffPreFramePosition = 0;
    int currentItemNo = 0;
    float _itemScale = -1;
};

} // namespace game
