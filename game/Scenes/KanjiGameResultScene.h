#pragma once
// Builds scene 401, the shared result screen of the sub-games, and the template of its rows.
#include "Core/Template.h"

namespace engine {
class Scene;
}

namespace game {

class KanjiGameResultScene final {
public:
    static constexpr float RowHeight = 104;

    static void Build(engine::Scene scene);
    static engine::Template RowTemplate();
};

} // namespace game
