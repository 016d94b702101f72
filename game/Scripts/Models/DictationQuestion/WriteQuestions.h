/*
 * Binds the single key to a list of questions held by shared pointer, so a WriteQuestionAnswer can
 * hold a loaded question itself, along with the caches its views have filled.
 */
#pragma once
// A write-question file: {"writeQuestions": [{"question": ..., "anotherAnswer": ..., "description": ...}]}.
#include <memory>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Reflection/Fields.h"

namespace game {

class WriteQuestions final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {"writeQuestions", &WriteQuestions::writeQuestions, engine::Access::Public}};
    }

    List<std::shared_ptr<WriteQuestion>> writeQuestions;
};

} // namespace game
