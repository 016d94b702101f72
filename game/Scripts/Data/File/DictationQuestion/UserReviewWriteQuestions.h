/*
 * Ties the write review record to its enciphered file and cleans its rows after loading.
 */
#pragma once
// "UserReviewWriteQuestions.dat": the review list of the write test.
#include <string>

#include "Data/File/FileDaoBase.h"
#include "Data/File/NilRows.h"
#include "Models/DictationQuestion/UserReviewWriteQuestion.h"

namespace game {

class UserReviewWriteQuestions final : public FileDaoBase<UserReviewWriteQuestion> {
public:
    static constexpr const char* FileNameText = "UserReviewWriteQuestions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }

protected:
    // Works on the record in memory before it is cached; Load does not write the file back, so
    // dropped rows stay on disk until a save.
    void MendLoaded(UserReviewWriteQuestion& record) override { NilRows::Drop(record.ReviewDatas(), FileName()); }
};

} // namespace game
