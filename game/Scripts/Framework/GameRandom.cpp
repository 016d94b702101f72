/*
 * Draws from the generator set by SetGenerator, or else from a Mersenne Twister seeded once at the
 * first default draw.
 */
#include "Framework/GameRandom.h"

#include <random>

namespace game {

namespace {

std::function<int(int, int)>& Generator()
{
    static std::function<int(int, int)> generator;
    return generator;
}

} // namespace

int GameRandom::Range(int min, int max)
{
    if (max <= min)
        return min;
    if (Generator())
        return Generator()(min, max);
    static std::mt19937 engine {std::random_device {}()};
    // The distribution includes both ends, hence max - 1.
    return std::uniform_int_distribution<int>(min, max - 1)(engine);
}

void GameRandom::SetGenerator(std::function<int(int min, int max)> generator) { Generator() = std::move(generator); }

} // namespace game
