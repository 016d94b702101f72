#pragma once
// A ranking row of the around-Japan challenge; it adds no field to the row base.
#include <tuple>

#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserAroundJapanRanking final : public UserQuestionResultBase {
public:
    using Base = UserQuestionResultBase;
    static constexpr auto Fields() { return std::tuple {}; }
};

} // namespace game
