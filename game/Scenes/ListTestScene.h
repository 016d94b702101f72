#pragma once
// Scene 901, the developer list test: a title bar with the return and edit buttons over the
// drag-and-drop list of the numbers 1 to 100.
#include "Core/Template.h"

namespace engine {
class Scene;
}

namespace game {

class ListTestScene final {
public:
    static void Build(engine::Scene scene);
    // One cell: its number, a delete button, and the drag and drop parts.
    static engine::Template CellTemplate();
};

} // namespace game
