#pragma once
// What a recycling list calls on the behaviours beside it: once after its first rows exist, and for
// each row object that takes a row index.
namespace engine {
class GameObject;
}

namespace game {

class IInfiniteScrollSetup {
public:
    virtual ~IInfiniteScrollSetup() = default;
    virtual void OnPostSetupItems() = 0;
    virtual void OnUpdateItem(int itemCount, engine::GameObject& item) = 0;
};

} // namespace game
