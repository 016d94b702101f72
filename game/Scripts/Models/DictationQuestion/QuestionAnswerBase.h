#pragma once
// What the answer record of a read or a write question keeps beside the question itself: the level
// and list position it came from, and how it went. The save form writes the question first.
#include <cstdint>
#include <tuple>

#include "Reflection/Fields.h"

namespace game {

class QuestionAnswerBase {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = QuestionAnswerBase;
        return std::tuple {Field {"level", &Self::level, Access::Public}, Field {"index", &Self::index, Access::Public},
            Field {"isRightAnswer", &Self::isRightAnswer, Access::Public},
            Field {"isUseHint", &Self::isUseHint, Access::Public}};
    }

    std::int32_t Level() const { return level; }
    void SetLevel(std::int32_t value) { level = value; }
    std::int32_t Index() const { return index; }
    void SetIndex(std::int32_t value) { index = value; }
    bool IsRightAnswer() const { return isRightAnswer; }
    void SetIsRightAnswer(bool value) { isRightAnswer = value; }
    bool IsUseHint() const { return isUseHint; }
    void SetIsUseHint(bool value) { isUseHint = value; }

    std::int32_t level = 0; // 0 to 10 in the dictation test
    std::int32_t index = 0; // position in that level's question list
    bool isRightAnswer = false;
    bool isUseHint = false; // set by the stage quizzes; the dictation test leaves it false
};

} // namespace game
