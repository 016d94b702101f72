#pragma once
// One block of three questions of the write and read tests' level walk: its level, whether the walk
// ends there, and the next block after 3, 2, 1 and 0 right answers, in that order.
#include <array>
#include <cstdint>

namespace game {

class DictationQuestionBlock final {
public:
    constexpr DictationQuestionBlock(std::int32_t blockLevel, bool finish, std::array<std::int32_t, 4> roots) :
        level(blockLevel), isFinish(finish), nextRoot(roots)
    {
    }

    std::int32_t level;
    bool isFinish;
    std::array<std::int32_t, 4> nextRoot;
};

} // namespace game
