/*
 * Turns kana into pointer events on a handwriting pad. The constructor reads the stroke table and
 * derives further forms from it; Write looks a character up, has the hand draw its strokes in pad
 * coordinates and injects them in screen coordinates. WriteEach adds the wait after each
 * character.
 */
#include "game/Support/KanaPen.h"

#include "Input/Input.h"
#include "Text/Utf.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace game::test {

KanaPen::KanaPen(unsigned seed) : hand(kana_model::HandWriter::Hand::Check, seed)
{
    std::ifstream in(QUORRIN_KANA_STROKES);
    std::string error;
    shapes = kana_model::WithDerivedForms(kana_model::ReadKanaShapes(in, error), true);
    EXPECT_FALSE(shapes.empty()) << error;
}

void KanaPen::Write(GameWorld& world, const FreeHand& pad, char32_t kana)
{
    // A missing character fails the test and leaves only Write; WriteEach still goes on to the
    // next one.
    const auto shape = std::find_if(shapes.begin(), shapes.end(), [kana](const auto& s) { return s.character == kana; });
    ASSERT_NE(shape, shapes.end()) << "no strokes for U+" << std::hex << static_cast<unsigned>(kana);
    const engine::Rect rect = pad.transform().rect();
    // The pad's corners on the screen (a banner may scale the screen's area); pad coordinates run from
    // the top-left corner downwards, the screen's y upwards.
    const auto corners = pad.transform().GetWorldCorners();
    // One factor from the width serves both axes. A pad 300 wide shown 150 wide gives 0.5, so
    // point (100, 40) lands 50 right of the left edge and 20 below the top.
    const float scale = (corners[2].x - corners[0].x) / rect.width;
    const auto screen = [&](platform::InkFrame::Point p) {
        return engine::Vector2(corners[0].x + p.x * scale, corners[2].y - p.y * scale);
    };
    const int width = static_cast<int>(rect.width), height = static_cast<int>(rect.height);
    for (const auto& stroke : hand.Write(*shape, width, height)) {
        engine::Input::InjectPointer(engine::PointerAction::Move, screen(stroke.front()));
        engine::Input::InjectPointer(engine::PointerAction::Down, screen(stroke.front()));
        // Point 0 went out with Down, so the moves start at 1.
        for (std::size_t i = 1; i < stroke.size(); ++i)
            engine::Input::InjectPointer(engine::PointerAction::Move, screen(stroke[i]));
        engine::Input::InjectPointer(engine::PointerAction::Up, screen(stroke.back()));
        world.Frames(1);
    }
}

void KanaPen::WriteEach(GameWorld& world, const FreeHand& pad, const std::u16string& text)
{
    for (const char32_t kana : engine::ToCodePoints(text)) {
        Write(world, pad, kana);
        world.Run(FreeHand::RecognizeDelaySeconds + 0.1f);
    }
}

} // namespace game::test
