#pragma once
// The 62 blocks of the level walk. Blocks 0 to 31 are walked from block 0; 51 to 61 are the finish
// blocks of levels 0 to 10; 32 to 50 are never reached.
#include <array>

#include "Entities/DictationQuestion/DictationQuestionBlock.h"

namespace game {

class DictationQuestionBlockData final {
public:
    DictationQuestionBlockData() = delete;

    static constexpr int BlockCount = 62;
    static const std::array<DictationQuestionBlock, BlockCount> BlockList;
};

} // namespace game
