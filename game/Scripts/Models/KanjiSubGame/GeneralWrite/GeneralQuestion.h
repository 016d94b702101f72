#pragma once
// The warlord question file "Json/General/general_question": write questions about warlords of the
// Sengoku period, used in three equal thirds that follow the stage.
#include <memory>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Reflection/Fields.h"

namespace game {

class GeneralQuestion final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {Field {"generalQuestions", &GeneralQuestion::generalQuestions, Access::Public}};
    }

    List<std::shared_ptr<WriteQuestion>> generalQuestions;
};

} // namespace game
