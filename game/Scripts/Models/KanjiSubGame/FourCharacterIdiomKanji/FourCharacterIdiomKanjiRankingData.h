#pragma once
// A ranking row of the four-character idiom fill-in; it adds no field to the row base.
#include <tuple>

#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class FourCharacterIdiomKanjiRankingData final : public UserQuestionResultBase {
public:
    using Base = UserQuestionResultBase;
    static constexpr auto Fields() { return std::tuple {}; }
};

} // namespace game
