#pragma once
// A read-question file as the developer browser reads it: {"readQuestions": [...]}.
#include <tuple>

#include "Framework/ListJson.h"
#include "Models/DebugQuestion/DebugQuestionList.h"
#include "Reflection/Fields.h"

namespace game {

class DebugReadQuestions final : public DebugQuestionList {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {
            engine::Field {"readQuestions", &DebugReadQuestions::readQuestions, engine::Access::Public}};
    }

    Bodies readQuestions;
    const Bodies& dbgQuestionLists() const override { return readQuestions; }
};

} // namespace game
