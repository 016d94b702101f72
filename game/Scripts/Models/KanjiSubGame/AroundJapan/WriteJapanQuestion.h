/*
 * Holds one category's questions as three lists, one for each difficulty. Fields() ties every list
 * to its name in the question file, and the loaded questions are then reached through shared
 * pointers.
 */
#pragma once
// An Around-Japan question file: the write questions of one category by difficulty.
#include <memory>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Reflection/Fields.h"

namespace game {

class WriteJapanQuestion final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = WriteJapanQuestion;
        // The quoted names are the keys used for the data, so changing one without the question
        // files would break the match.
        return std::tuple {Field {"writeJapanQuestions_1", &Self::writeJapanQuestions_1, Access::Public},
            Field {"writeJapanQuestions_2", &Self::writeJapanQuestions_2, Access::Public},
            Field {"writeJapanQuestions_3", &Self::writeJapanQuestions_3, Access::Public}};
    }

    List<std::shared_ptr<WriteQuestion>> writeJapanQuestions_1; // Beginner
    List<std::shared_ptr<WriteQuestion>> writeJapanQuestions_2; // Middle
    List<std::shared_ptr<WriteQuestion>> writeJapanQuestions_3; // Advanced
};

} // namespace game
