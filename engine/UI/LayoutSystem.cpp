/*
 * Keeps a shared list of the enabled layout components and runs them in tree order. Each run
 * filters the list into entries with their depth, sorts them, and then measures and applies one
 * axis after the other. The list holds Refs, so a destroyed component shows up as null and is
 * dropped.
 */
#include "UI/LayoutSystem.h"

#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "UI/ContentSizeFitter.h"
#include "UI/LayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Ref<Behaviour>>& Registry()
{
    static std::vector<Ref<Behaviour>> registry;
    return registry;
}

int DepthOf(const RectTransform& rect)
{
    int depth = 0;
    for (const RectTransform* node = rect.parent(); node != nullptr; node = node->parent())
        ++depth;
    return depth;
}

} // namespace

void LayoutSystem::Register(Behaviour& controller)
{
    // Removing first keeps a component from being listed, and so run, twice.
    Unregister(controller);
    Registry().emplace_back(&controller);
}

void LayoutSystem::Unregister(Behaviour& controller)
{
    std::erase_if(Registry(), [&](const Ref<Behaviour>& r) { return r == nullptr || r.get() == &controller; });
}

std::vector<LayoutSystem::Entry> LayoutSystem::Live(const RectTransform* root)
{
    // Dead entries have to go before the loop below, which dereferences each one.
    std::erase_if(Registry(), [](const Ref<Behaviour>& r) { return r == nullptr; });
    std::vector<Entry> entries;
    for (const Ref<Behaviour>& r : Registry()) {
        Behaviour* controller = r.get();
        if (!controller->isActiveAndEnabled())
            continue;
        if (root != nullptr && &controller->transform() != root && !controller->transform().IsChildOf(root))
            continue;
        entries.push_back(Entry {controller, DepthOf(controller->transform())});
    }
    return entries;
}

void LayoutSystem::RunAll() { RunEntries(Live(nullptr)); }

void LayoutSystem::Run(RectTransform& root) { RunEntries(Live(&root)); }

void LayoutSystem::RunEntries(std::vector<Entry> entries)
{
    if (entries.empty())
        return;
    // Shallow first; on one object its fitter before its group.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth)
            return a.depth < b.depth;
        // A fitter has to set its object's size before the group there divides that size among its
        // children.
        return dynamic_cast<ContentSizeFitter*>(a.controller) != nullptr &&
            dynamic_cast<ContentSizeFitter*>(b.controller) == nullptr;
    });
    // Width is finished before heights are measured, so a height may depend on the final width.
    for (int axis = 0; axis < 2; ++axis) {
        // Walks backwards, deepest first, because a parent's totals build on those of its
        // children.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (auto* group = dynamic_cast<LayoutGroup*>(it->controller))
                group->CalculateLayoutInput(axis);
        // Walks forwards, so a parent has sized its children before they lay out their own.
        for (const Entry& entry : entries) {
            if (auto* fitter = dynamic_cast<ContentSizeFitter*>(entry.controller))
                fitter->SetLayout(axis);
            else if (auto* group = dynamic_cast<LayoutGroup*>(entry.controller))
                group->SetLayout(axis);
        }
    }
}

} // namespace engine
