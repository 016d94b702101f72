/*
 * Supplies FileDaoBase with the record type, the file name and a true Crypt answer, and removes
 * nil rows from the review list of a loaded record.
 */
#pragma once
// "UserReviewDictationQuestions.dat": a review list that nothing reads or writes.
#include <string>

#include "Data/File/FileDaoBase.h"
#include "Data/File/NilRows.h"
#include "Models/DictationQuestion/UserReviewDictationQuestion.h"

namespace game {

class UserReviewDictationQuestions final : public FileDaoBase<UserReviewDictationQuestion> {
public:
    static constexpr const char* FileNameText = "UserReviewDictationQuestions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }

protected:
    // Drop takes a non-const reference, so ReviewDatas has to hand out the record's own list; the
    // rows are removed in place.
    void MendLoaded(UserReviewDictationQuestion& record) override { NilRows::Drop(record.ReviewDatas(), FileName()); }
};

} // namespace game
