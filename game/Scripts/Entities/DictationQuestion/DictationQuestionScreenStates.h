#pragma once
// The screen enumerations that a play state stores for resume. The question screen and the memory
// question take them as their own Mode and State.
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

struct RememberAnswerEntryView final {
    enum class State : std::int32_t { AnswerEntry = 0, WatchedAnswer = 1 };
};

} // namespace game
