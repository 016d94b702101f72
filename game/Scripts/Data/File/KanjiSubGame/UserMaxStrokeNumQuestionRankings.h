/*
 * Connects the stroke number game's results to RankingFileDaoBase; the class is final and
 * stateless itself, so another ranking needs its own subclass with a different file name.
 */
#pragma once
// "UserMaxStrokeNumQuestionRankings.dat": the ranking of the maximum stroke number.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserMaxStrokeNumQuestionRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserMaxStrokeNumQuestionRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
