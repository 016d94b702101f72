#pragma once
// A ranking row of the cross-kanji quiz; it adds no field to the row base.
#include <tuple>

#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class CrossKanjiRankingData final : public UserQuestionResultBase {
public:
    using Base = UserQuestionResultBase;
    static constexpr auto Fields() { return std::tuple {}; }
};

} // namespace game
