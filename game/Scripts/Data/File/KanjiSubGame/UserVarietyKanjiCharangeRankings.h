/*
 * Ranks the various kanji results apart from the kana choice variant, whose file name differs only
 * by "Choice"; both use UserQuestionResultBase rows, so the compiler cannot catch a mix-up.
 */
#pragma once
// "UserVarietyKanjiCharangeRankings.dat": the ranking of the various kanji.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserVarietyKanjiCharangeRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserVarietyKanjiCharangeRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
