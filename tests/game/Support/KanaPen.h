#pragma once
// Writes kana on a handwriting pad of the headless game as a player would with the mouse: each
// stroke of the kana model's stroke table (voiced, semi-voiced and small forms derived) written by
// the check hand, as pointer events in the pad's screen rectangle, read by the real recogniser.
#include "HandWriter.h"
#include "KanaShape.h"

#include <string>
#include <vector>

namespace game {
class FreeHand;
}

namespace game::test {

class GameWorld;

class KanaPen {
public:
    explicit KanaPen(unsigned seed = 7);

    // The strokes of one character, one frame per stroke, without waiting for the recognition.
    void Write(GameWorld& world, const FreeHand& pad, char32_t kana);
    // Each character of the text, each followed by the recognition delay.
    void WriteEach(GameWorld& world, const FreeHand& pad, const std::u16string& text);

private:
    std::vector<kana_model::KanaShape> shapes;
    kana_model::HandWriter hand;
};

} // namespace game::test
