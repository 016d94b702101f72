#pragma once
// The review list of the write test; it adds no field.
#include <tuple>

#include "Models/DictationQuestion/UserReviewDictationQuestion.h"

namespace game {

class UserReviewWriteQuestion final : public UserReviewDictationQuestion {
public:
    using Base = UserReviewDictationQuestion;
    static constexpr auto Fields() { return std::tuple {}; }
};

} // namespace game
