#pragma once
// Scene 201, NameEntry: the title, a test record's line, the handwritten name editor and the finish
// button.
namespace engine {
class Scene;
}

namespace game {

class NameEntryScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
