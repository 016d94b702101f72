/*
 * Binds UserWriteQuestionResult to its own save file; the overrides give the ranking base the file
 * name and tell it to use the cipher.
 */
#pragma once
// "UserWriteQuestionResults.dat": the ranking of the write test.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserWriteQuestionResult.h"

namespace game {

class UserWriteQuestionResults final : public RankingFileDaoBase<UserWriteQuestionResult> {
public:
    static constexpr const char* FileNameText = "UserWriteQuestionResults.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
