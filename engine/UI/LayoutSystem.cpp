#include "UI/LayoutSystem.h"

#include "Core/GameObject.h"
#include "UI/ContentSizeFitter.h"
#include "UI/LayoutGroup.h"

namespace engine {

void LayoutSystem::Run(RectTransform& root)
{
    for (int axis = 0; axis < 2; ++axis) {
        Measure(root, axis);
        Apply(root, axis);
    }
}

void LayoutSystem::Measure(RectTransform& node, int axis)
{
    if (!node.gameObject().activeSelf())
        return;
    for (int i = 0; i < node.childCount(); ++i)
        Measure(*node.GetChild(i), axis);
    for (LayoutGroup* group : node.gameObject().GetComponents<LayoutGroup>())
        if (group->enabled())
            group->CalculateLayoutInput(axis);
}

void LayoutSystem::Apply(RectTransform& node, int axis)
{
    if (!node.gameObject().activeSelf())
        return;
    for (ContentSizeFitter* fitter : node.gameObject().GetComponents<ContentSizeFitter>())
        if (fitter->enabled())
            fitter->SetLayout(axis);
    for (LayoutGroup* group : node.gameObject().GetComponents<LayoutGroup>())
        if (group->enabled())
            group->SetLayout(axis);
    for (int i = 0; i < node.childCount(); ++i)
        Apply(*node.GetChild(i), axis);
}

} // namespace engine
