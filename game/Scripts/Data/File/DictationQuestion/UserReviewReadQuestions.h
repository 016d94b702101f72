/*
 * Ties the read review record to its enciphered file and cleans its rows after loading.
 */
#pragma once
// "UserReviewReadQuestions.dat": the review list of the read test.
#include <string>

#include "Data/File/FileDaoBase.h"
#include "Data/File/NilRows.h"
#include "Models/DictationQuestion/UserReviewReadQuestion.h"

namespace game {

class UserReviewReadQuestions final : public FileDaoBase<UserReviewReadQuestion> {
public:
    static constexpr const char* FileNameText = "UserReviewReadQuestions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }

protected:
    // Edits the loaded record in place, so the cached record lacks the dropped rows too; the file
    // keeps them until the next save.
    void MendLoaded(UserReviewReadQuestion& record) override { NilRows::Drop(record.ReviewDatas(), FileName()); }
};

} // namespace game
