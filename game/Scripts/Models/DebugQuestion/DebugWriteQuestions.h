#pragma once
// A write-question file as the developer browser reads it: {"writeQuestions": [...]}.
#include <tuple>

#include "Framework/ListJson.h"
#include "Models/DebugQuestion/DebugQuestionList.h"
#include "Reflection/Fields.h"

namespace game {

class DebugWriteQuestions final : public DebugQuestionList {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {
            engine::Field {"writeQuestions", &DebugWriteQuestions::writeQuestions, engine::Access::Public}};
    }

    Bodies writeQuestions;
    const Bodies& dbgQuestionLists() const override { return writeQuestions; }
};

} // namespace game
