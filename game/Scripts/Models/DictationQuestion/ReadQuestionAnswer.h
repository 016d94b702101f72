#pragma once
// One asked read question, kept whole in the play states' answer lists.
#include <memory>
#include <tuple>

#include "Models/DictationQuestion/QuestionAnswerBase.h"
#include "Models/DictationQuestion/ReadQuestion.h"

namespace game {

class ReadQuestionAnswer final : public QuestionAnswerBase {
public:
    using Base = QuestionAnswerBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {"readQuestion", &ReadQuestionAnswer::readQuestion, engine::Access::Public}};
    }

    std::shared_ptr<ReadQuestion> readQuestion;
};

} // namespace game
