#pragma once
// The memory recall's steps, stored in the play state for resume; the recall's controller takes
// them as its own State.
#include <cstdint>

namespace game {

struct RememberAnswerEntryView final {
    enum class State : std::int32_t { AnswerEntry = 0, WatchedAnswer = 1 };
};

} // namespace game
