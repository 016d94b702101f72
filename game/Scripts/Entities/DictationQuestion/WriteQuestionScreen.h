#pragma once
// The question screen's modes and states, stored in the play state for resume; the screen's
// controller takes them as its own Mode and State.
#include <cstdint>

namespace game {

struct WriteQuestionScreen final {
    enum class Mode : std::int32_t {
        KanjiWriteQuestion = 0,
        KanjiWriteCheck = 1,
        KanjiReadQuestion = 2,
        KanjiReadCheck = 3
    };
    enum class State : std::int32_t {
        QuestionSetting = 0,
        AnswerEntry = 1,
        WatchedAnswer = 2,
        JudgeView = 3,
        GotoResult = 4
    };
};

} // namespace game
