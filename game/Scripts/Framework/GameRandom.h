#pragma once
// The game's uniform integer draws: a value of [min, max), or min when max <= min. Tests set the
// generator to make draws predictable.
#include <functional>

namespace game {

class GameRandom final {
public:
    static int Range(int min, int max);
    // Replaces the generator (nullptr restores the default one).
    static void SetGenerator(std::function<int(int min, int max)> generator);
};

} // namespace game
