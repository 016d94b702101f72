#pragma once
// A trigger area the size of its object's rectangle (dragged buttons over question cells). Once a
// frame, after layout, pairs of enabled triggers that began to overlap get OnTriggerEnter2D on both
// objects' handlers, and pairs that stopped get OnTriggerExit2D.
#include "Core/Behaviour.h"
#include "Core/Ref.h"
#include "Math/Rect.h"

#include <vector>

namespace engine {

class RectTrigger final : public Behaviour {
public:
    Rect WorldRect() const;
    bool Overlaps(const RectTrigger& other) const;

    static void UpdateOverlaps();

protected:
    void OnEnable() override;

private:
    struct Contact {
        Ref<RectTrigger> a;
        Ref<RectTrigger> b;
    };
    static void Notify(RectTrigger& self, RectTrigger& other, bool entered);
    static bool Touching(const std::vector<Contact>& contacts, const RectTrigger* a, const RectTrigger* b);

    static inline std::vector<Ref<RectTrigger>> registry;
    static inline std::vector<Contact> contacts;
};

} // namespace engine
