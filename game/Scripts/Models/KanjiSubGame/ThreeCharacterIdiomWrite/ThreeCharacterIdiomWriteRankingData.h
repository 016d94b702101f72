#pragma once
// A ranking row of three-character idiom writing; it adds no field to the row base.
#include <tuple>

#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class ThreeCharacterIdiomWriteRankingData final : public UserQuestionResultBase {
public:
    using Base = UserQuestionResultBase;
    static constexpr auto Fields() { return std::tuple {}; }
};

} // namespace game
