#pragma once
// A ranking row of the total test; it adds no field to the row base.
#include <tuple>

#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserTotalQuestionResult final : public UserQuestionResultBase {
public:
    using Base = UserQuestionResultBase;
    static constexpr auto Fields() { return std::tuple {}; }
};

} // namespace game
