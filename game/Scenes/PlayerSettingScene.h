#pragma once
// The builder of scene 3, the settings: the display and sound group with the pen settings button, the
// automatic review rules, the resets, the name entry and support mail, the banner switch and the list of
// the maker's other apps, over the game area of the banner layout.
namespace engine {
class Scene;
}

namespace game {

class PlayerSettingScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
