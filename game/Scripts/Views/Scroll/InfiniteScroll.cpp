/*
 * Shows a long list with a small set of row objects that are moved and refilled as the list
 * scrolls. Setup creates the rows from the template and reports each to the IInfiniteScrollSetup
 * components on the same object. Recycle then compares the scroll position with
 * diffPreFramePosition and moves rows between the ends of itemList, reporting new indices through
 * onUpdateItem. Restart discards the rows and runs Setup again.
 */
#include "Views/Scroll/InfiniteScroll.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "UI/ScrollRect.h"
#include "Views/Scroll/IInfiniteScrollSetup.h"

namespace game {

// Gives both directions one sign: the value falls as the list scrolls towards later rows. In a
// vertical list y grows upwards, hence the minus.
float InfiniteScroll::anchoredPosition()
{
    const engine::Vector2 position = rectTransform().anchoredPosition();
    return direction == Direction::Vertical ? -position.y : position.x;
}

void InfiniteScroll::SetAnchoredPosition(float value)
{
    engine::Vector2 position = rectTransform().anchoredPosition();
    if (direction == Direction::Vertical)
        position.y = -value;
    else
        position.x = value;
    rectTransform().SetAnchoredPosition(position);
}

float InfiniteScroll::itemScale()
{
    // -1 means not measured yet. The step is measured once and kept, so a later change of size or
    // spacing has no effect on it. Without a prototype the result stays -1.
    if (_itemScale == -1 && itemPrototype) {
        const engine::Vector2 size = itemPrototype->sizeDelta();
        _itemScale = (direction == Direction::Vertical ? size.y : size.x) + spacing;
    }
    return _itemScale;
}

std::vector<IInfiniteScrollSetup*> InfiniteScroll::Setups()
{
    return gameObject().GetComponents<IInfiniteScrollSetup>();
}

void InfiniteScroll::Place(engine::GameObject& item, float offset)
{
    engine::Vector2 position = item.transform().anchoredPosition();
    if (direction == Direction::Vertical)
        position.y = -offset;
    else
        position.x = offset;
    item.transform().SetAnchoredPosition(position);
}

void InfiniteScroll::Start() { Setup(); }

void InfiniteScroll::Setup()
{
    const std::vector<IInfiniteScrollSetup*> setups = Setups();
    if (auto* scroll = gameObject().GetComponentInParent<engine::ScrollRect>()) {
        scroll->SetHorizontal(direction == Direction::Horizontal);
        scroll->SetVertical(direction == Direction::Vertical);
        scroll->SetContent(&rectTransform());
    }
    // The ScrollRect is already connected at this point, but with no prototype or template no rows
    // are made and the setups are not called.
    if (!itemPrototype || !itemTemplate.IsValid())
        return;
    itemPrototype->gameObject().SetActive(false);
    for (int i = 0; i < instantateItemCount; ++i) {
        engine::GameObject* item = Instantiate(itemTemplate, &rectTransform());
        item->SetName(std::to_string(i));
        engine::RectTransform& rect = item->transform();
        rect.SetAnchorMin(itemPrototype->anchorMin());
        rect.SetAnchorMax(itemPrototype->anchorMax());
        rect.SetPivot(itemPrototype->pivot());
        rect.SetSizeDelta(itemPrototype->sizeDelta());
        rect.SetAnchoredPosition(itemPrototype->anchoredPosition());
        // Place changes only the scrolling axis, so it must follow the copied position, which
        // supplies the other one. With a step of 100, row 3 of a vertical list gets y = -300.
        Place(*item, itemScale() * static_cast<float>(i));
        itemList.emplace_back(item);
        item->SetActive(true);
        for (IInfiniteScrollSetup* setup : setups)
            setup->OnUpdateItem(i, *item);
    }
    for (IInfiniteScrollSetup* setup : setups)
        setup->OnPostSetupItems();
}

void InfiniteScroll::Recycle()
{
    if (itemList.empty())
        return;
    const float s = itemScale();
    // Each pass of the loops below moves the mark by s, so a step of zero or less, including the
    // unmeasured -1, would keep them from ending.
    if (s <= 0)
        return;
    const int n = instantateItemCount;
    // Scrolling on moves the front row to the end. With s = 100, n = 10 and a position of -250,
    // the mark goes from 0 to -100 and the front row becomes index 10 at offset 1000; then -150 is
    // not below -200 and the loop stops.
    while (anchoredPosition() - diffPreFramePosition < -2 * s) {
        diffPreFramePosition -= s;
        engine::Ref<engine::GameObject> item = itemList.front();
        itemList.pop_front();
        itemList.push_back(item);
        if (!item)
            continue;
        Place(*item, s * static_cast<float>(n + currentItemNo));
        onUpdateItem.Invoke(currentItemNo + n, *item);
        ++currentItemNo;
    }
    // Scrolling back does the reverse: from that state a position of -50 gives 50, so the last row
    // returns as index 0 at offset 0. The gap between the two limits keeps a row from jumping back
    // and forth.
    while (anchoredPosition() - diffPreFramePosition > 0) {
        diffPreFramePosition += s;
        engine::Ref<engine::GameObject> item = itemList.back();
        itemList.pop_back();
        itemList.push_front(item);
        --currentItemNo;
        if (!item)
            continue;
        Place(*item, s * static_cast<float>(currentItemNo));
        onUpdateItem.Invoke(currentItemNo, *item);
    }
}

void InfiniteScroll::ShowRows(engine::Behaviour& owner, IInfiniteScrollSetup& setup, int rowCount)
{
    // The setup is captured by reference, so it must live as long as the owner's listener.
    onUpdateItem.Add(owner, [&setup](int index, engine::GameObject& item) { setup.OnUpdateItem(index, item); });
    engine::RectTransform& list = rectTransform();
    // The height covers all rows, not just the existing objects, so 30 rows with a step of 100
    // give 3000 to scroll through.
    list.SetSizeDelta({list.sizeDelta().x, itemScale() * static_cast<float>(rowCount)});
    SetShowPositionIndex(0);
}

void InfiniteScroll::Restart()
{
    const std::string templateName = itemPrototype ? itemPrototype->gameObject().name() : std::string();
    // Runs from the last child down, so a removal cannot shift the children still to be visited.
    // The prototype is kept by its name, which must therefore differ from the rows' names "0", "1"
    // and so on.
    for (int i = rectTransform().childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = rectTransform().GetChild(i)->gameObject();
        if (child.name() != templateName)
            Destroy(child);
    }
    itemList.clear();
    // Setup makes rows from index 0 but does not reset these counters, so both must return to 0
    // first.
    diffPreFramePosition = 0;
    currentItemNo = 0;
    Setup();
}

} // namespace game
