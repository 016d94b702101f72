/*
 * Finds which enabled trigger rectangles overlap and tells the handlers on both objects when a
 * pair starts or stops touching. Enabling puts a trigger in a shared registry; UpdateOverlaps
 * tests the live pairs, compares them with the contacts kept from its last run and sends exits
 * before enters.
 */
#include "UI/RectTrigger.h"

#include "Core/GameObject.h"
#include "UI/ITriggerHandler.h"

#include <algorithm>

namespace engine {

Rect RectTrigger::WorldRect() const
{
    const auto corners = transform().GetWorldCorners();
    // Mirroring an object swaps its opposite corners, so the lower and upper bounds are sorted out
    // here.
    return Rect::MinMaxRect(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
        std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
}

bool RectTrigger::Overlaps(const RectTrigger& other) const { return WorldRect().Overlaps(other.WorldRect()); }

void RectTrigger::OnEnable()
{
    // Disabling does not unregister a trigger, so a later enable finds it here; a second entry
    // would pair the trigger with itself.
    for (const Ref<RectTrigger>& known : registry)
        if (known.get() == this)
            return;
    registry.emplace_back(this);
}

bool RectTrigger::Touching(const std::vector<Contact>& list, const RectTrigger* a, const RectTrigger* b)
{
    return std::any_of(list.begin(), list.end(),
        [&](const Contact& c) { return (c.a.get() == a && c.b.get() == b) || (c.a.get() == b && c.b.get() == a); });
}

void RectTrigger::Notify(RectTrigger& self, RectTrigger& other, bool entered)
{
    for (Component* component : self.gameObject().components()) {
        auto* handler = dynamic_cast<ITriggerHandler*>(component);
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (handler == nullptr || !component->IsAlive() || (behaviour != nullptr && !behaviour->isActiveAndEnabled()))
            continue;
        if (entered)
            handler->OnTriggerEnter2D(other);
        else
            handler->OnTriggerExit2D(other);
    }
}

void RectTrigger::UpdateOverlaps()
{
    std::erase_if(registry, [](const Ref<RectTrigger>& t) { return t == nullptr; });
    std::vector<RectTrigger*> live;
    for (const Ref<RectTrigger>& trigger : registry)
        if (trigger->isActiveAndEnabled())
            live.push_back(trigger.get());

    std::vector<Contact> now;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j)
            if (live[i]->Overlaps(*live[j]))
                now.push_back(Contact {live[i], live[j]});

    // The new list is stored before handlers run, and the loops walk local copies. A trigger
    // disabled since the last run is missing from the new list, so its pairs end.
    const std::vector<Contact> before = contacts;
    contacts = now;
    for (const Contact& c : before)
        if (c.a != nullptr && c.b != nullptr && !Touching(now, c.a.get(), c.b.get())) {
            Notify(*c.a, *c.b, false);
            // The first handler may have destroyed either trigger, so both are checked again.
            if (c.a != nullptr && c.b != nullptr)
                Notify(*c.b, *c.a, false);
        }
    for (const Contact& c : now)
        if (!Touching(before, c.a.get(), c.b.get()) && c.a != nullptr && c.b != nullptr) {
            Notify(*c.a, *c.b, true);
            if (c.a != nullptr && c.b != nullptr)
                Notify(*c.b, *c.a, true);
        }
}

} // namespace engine
