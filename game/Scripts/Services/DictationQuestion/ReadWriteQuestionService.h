#pragma once
// The saved records of the dictation test: the player's totals, the three top-five rankings (total,
// write and read test) and the two review lists of marked questions.
#include <cstdint>
#include <memory>

#include "Commons/Enums.h"
#include "Data/File/DictationQuestion/UserDictationQuestionStatuses.h"
#include "Data/File/DictationQuestion/UserReadQuestionResults.h"
#include "Data/File/DictationQuestion/UserReviewReadQuestions.h"
#include "Data/File/DictationQuestion/UserReviewWriteQuestions.h"
#include "Data/File/DictationQuestion/UserTotalQuestionResults.h"
#include "Data/File/DictationQuestion/UserWriteQuestionResults.h"
#include "Models/DictationQuestion/ReadQuestionAnswer.h"
#include "Models/DictationQuestion/WriteQuestionAnswer.h"

namespace game {

class ReadWriteQuestionService final {
public:
    static constexpr int RankingMax = 5;

    ReadWriteQuestionService();

    // Deletes the six files: totals, rankings and review lists.
    void DeleteAllData();

    // The stored totals, or a new record made now (not saved).
    std::shared_ptr<UserDictationQuestionStatus> LoadUserDictationQuestionStatus();
    void SaveUserStatus(std::shared_ptr<UserDictationQuestionStatus> status);

    // Whether a finished test with this point (the play state's Point, as its ranking row stores it)
    // enters its ranking: never without a right answer; always while the ranking holds fewer than
    // five rows or for a category without a ranking; else when the lowest row's point is not above it.
    bool IsRankInWriteQuestion(Enums::Category category, std::int32_t point, std::int32_t rightAnswerCount);
    // Enters the row, giving way with the lowest row (among equal lowest points the oldest) so that
    // the ranking keeps at most five rows; the new row is appended and readers sort.
    void SaveUserTotalQuestionResult(std::shared_ptr<UserTotalQuestionResult> record);
    void SaveUserWriteQuestionResult(std::shared_ptr<UserWriteQuestionResult> record);
    void SaveUserReadQuestionResult(std::shared_ptr<UserReadQuestionResult> record);
    // Writes the ranking again after the row itself (the same object) was renamed; nothing when the
    // ranking does not hold that row.
    void UpdateUserQuestionResultBase(Enums::Category category, const std::shared_ptr<UserQuestionResultBase>& record);

    bool IsExistsUserReviewReadQuestion();
    bool IsExistsUserReviewWriteQuestion();
    // The stored list, or a new empty one (not saved).
    std::shared_ptr<UserReviewReadQuestion> LoadUserReviewReadQuestion();
    std::shared_ptr<UserReviewWriteQuestion> LoadUserReviewWriteQuestion();
    // Adds the answered question unless the list already holds it; the caller saves.
    void AddListOfUserReviewReadQuestion(UserReviewDictationQuestion& userReview, const ReadQuestionAnswer& answer);
    void AddListOfUserReviewWriteQuestion(UserReviewDictationQuestion& userReview, const WriteQuestionAnswer& answer);
    // Removes the first entry naming the answered question; the caller saves.
    void RemoveListOfUserReviewReadQuestion(UserReviewDictationQuestion& userReview, const ReadQuestionAnswer& answer);
    void RemoveListOfUserReviewWriteQuestion(
        UserReviewDictationQuestion& userReview, const WriteQuestionAnswer& answer);
    void SaveUserReviewReadQuestion(std::shared_ptr<UserReviewReadQuestion> data);
    void SaveUserReviewWriteQuestion(std::shared_ptr<UserReviewWriteQuestion> data);

private:
    // Calls visit(dao) with the ranking of a category; false for a category without one.
    template <class Visit>
    bool VisitRanking(Enums::Category category, Visit&& visit);

    std::shared_ptr<UserDictationQuestionStatuses> userDictationQuestionStatuses;
    std::shared_ptr<UserTotalQuestionResults> userTotalQuestionResults;
    std::shared_ptr<UserWriteQuestionResults> userWriteQuestionResults;
    std::shared_ptr<UserReadQuestionResults> userReadQuestionResults;
    std::shared_ptr<UserReviewReadQuestions> userReviewReadQuestions;
    std::shared_ptr<UserReviewWriteQuestions> userReviewWriteQuestions;
};

} // namespace game
