/*
 * Joins a shared write question to the level, position and outcome held by the base; Fields lists
 * only the question and leaves the rest to Base.
 */
#pragma once
// One asked write question, kept whole in the play states' answer lists.
#include <memory>
#include <tuple>

#include "Models/DictationQuestion/QuestionAnswerBase.h"
#include "Models/DictationQuestion/WriteQuestion.h"

namespace game {

class WriteQuestionAnswer final : public QuestionAnswerBase {
public:
    using Base = QuestionAnswerBase;
    static constexpr auto Fields()
    {
        return std::tuple {
            engine::Field {"writeQuestion", &WriteQuestionAnswer::writeQuestion, engine::Access::Public}};
    }

    // The type needs its namespace here because this getter has the same name and hides it inside
    // the class.
    const std::shared_ptr<game::WriteQuestion>& WriteQuestion() const { return writeQuestion; }
    void SetWriteQuestion(std::shared_ptr<game::WriteQuestion> value) { writeQuestion = std::move(value); }

    std::shared_ptr<game::WriteQuestion> writeQuestion;
};

} // namespace game
