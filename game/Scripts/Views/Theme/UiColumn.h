#pragma once
// Stacks rows from the top of a box downwards, each as wide as the box minus its padding, so that
// a builder reads top to bottom.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class UiColumn final {
public:
    UiColumn(engine::GameObject& box, float padding);

    engine::GameObject& Row(std::string name, float height);
    void Space(float height) { used += height; }
    // Sets the box's height to the rows so far plus the padding below.
    void FitHeight();
    float usedHeight() const { return used; }

private:
    engine::GameObject& box;
    float padding;
    float used;
};

} // namespace game
