#pragma once
// The developer screens in a headless game: booted to the real title with its popups closed, a screen
// opened by a slide as its hidden title button would, frames drawn off screen (to QUORRIN_LOOK_DIR
// when it is set), and a finger held over several frames.
#include "Math/Vector2.h"
#include "Render/RenderDevice.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::test {

class DevelopWorld : public testing::Test {
protected:
    using Scenes = SceneTransitionManager::Scenes;

    void SetUp() override;
    void TearDown() override;

    // Slides to the scene and waits until it has settled.
    void Open(Scenes::Type scene);
    void Draw(const std::string& name);
    // Presses at from, moves to to over frames frames, and lifts there unless told to hold.
    void Press(engine::Vector2 at);
    void MoveTo(engine::Vector2 from, engine::Vector2 to, int frames);
    void Lift(engine::Vector2 at);

    // The real title with a stand-in question screen, and a stand-in cross-kanji screen when set.
    bool withCrossKanji = false;

    std::unique_ptr<GameWorld> world;
    TempPreferences preferences;
    enginetest::ScopedRenderDevice device {{640, 1136}};
};

} // namespace game::test
