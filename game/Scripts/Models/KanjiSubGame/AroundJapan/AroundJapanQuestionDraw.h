#pragma once
// The question draw of the tour of Japan: never a question the run has asked (by list position or by
// text), and a question whose answer word was asked before only after ten draws in a row hit such
// words. The argument error when every question of the list was asked.
#include <cstdint>
#include <memory>

#include "Framework/List.h"

namespace game {

class AroundJapanQuestionCondition;
class WriteQuestion;

class AroundJapanQuestionDraw final {
public:
    AroundJapanQuestionDraw() = delete;

    static constexpr std::int32_t AnswerWordRedraws = 10;

    // Sets condition.currentIndex and currentQuestion.
    static void DrawQuestion(const List<std::shared_ptr<WriteQuestion>>& questions,
        AroundJapanQuestionCondition& condition);
};

} // namespace game
