/*
 * Keeps a running distance from the box's top in used, which starts at the padding; Row places at
 * that depth, then adds its height.
 */
#include "Views/Theme/UiColumn.h"

#include "Core/GameObject.h"

namespace game {

UiColumn::UiColumn(engine::GameObject& column, float inset) : box(column), padding(inset), used(inset) {}

engine::GameObject& UiColumn::Row(std::string name, float height)
{
    engine::GameObject& row = *engine::GameObject::Create(std::move(name), &box);
    engine::RectTransform& rect = row.transform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    // The anchors span the box's width, so a padding of 32 gives -64, which leaves 32 on either
    // side.
    rect.SetSizeDelta({-2 * padding, height});
    rect.SetAnchoredPosition({0, -used});
    used += height;
    return row;
}

void UiColumn::FitHeight()
{
    engine::RectTransform& rect = box.transform();
    rect.SetSizeDelta({rect.sizeDelta().x, used + padding});
}

} // namespace game
