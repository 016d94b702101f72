/*
 * Binds the single key to a list of questions held by shared pointer, the type ReadQuestionAnswer
 * also holds, so an answer can refer to a loaded question without copying it.
 */
#pragma once
// A read-question file: {"readQuestions": [{"question": ..., "description": ...}, ...]}.
#include <memory>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Reflection/Fields.h"

namespace game {

class ReadQuestions final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {"readQuestions", &ReadQuestions::readQuestions, engine::Access::Public}};
    }

    List<std::shared_ptr<ReadQuestion>> readQuestions;
};

} // namespace game
