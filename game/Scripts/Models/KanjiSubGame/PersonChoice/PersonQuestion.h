/*
 * Maps three named question lists to serialized data, so that one type can read the file of each
 * person choice game, with the lists a file does not name left empty.
 */
#pragma once
// A person question file; each file fills the one list it is read for.
#include <memory>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Reflection/Fields.h"

namespace game {

class PersonQuestion final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = PersonQuestion;
        return std::tuple {Field {"primeMinisterQuestions", &Self::primeMinisterQuestions, Access::Public},
            Field {"yokodunaQuestions", &Self::yokodunaQuestions, Access::Public},
            Field {"shogunQuestions", &Self::shogunQuestions, Access::Public}};
    }

    // Order matters here: PersonChoiceQuestionCondition::DrawQuestion takes the first half as the
    // easy questions and the second as the hard ones.
    List<std::shared_ptr<WriteQuestion>> primeMinisterQuestions;
    List<std::shared_ptr<WriteQuestion>> yokodunaQuestions;
    List<std::shared_ptr<WriteQuestion>> shogunQuestions;
};

} // namespace game
