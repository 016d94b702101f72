/*
 * Keeps the dictation test's totals, rankings and review lists through six data-access objects
 * taken from the component registry at construction. Ranking writes go through RankingKeeping,
 * which sorts and trims the rows before they are saved. Review lists are loaded, edited in memory
 * by the add and remove methods, and stored by a separate save call. The helpers are templates
 * because each ranking and review list has its own data-access class.
 */
#include "Services/DictationQuestion/ReadWriteQuestionService.h"

#include "Managers/Component/ApplicationComponentManager.h"

namespace game {

namespace {

template <class Dao>
std::shared_ptr<Dao> Registered()
{
    return ApplicationComponentManager::Instance().Get<Dao>();
}

// Sorts by point and drops the lowest rows (among equal lowest points the oldest) down to keep rows.
template <class Dao>
typename Dao::RowsPtr RankingKeeping(Dao& ranking, int keep)
{
    typename Dao::RowsPtr rows = ranking.SelectAllOrderByDescendingPoint();
    // A ranking already at or below the limit skips the loop, which covers short and empty ones.
    while (rows->Count() > keep)
        rows->RemoveAt(rows->Count() - 1);
    return rows;
}

// Trims to four rows before appending, so the file ends with at most five. With 90, 80, 70, 60, 50
// stored and a new 55, the 50 goes and the 55 is added last. The new point is not compared here: a
// 40 would also displace the 50, so IsRankInWriteQuestion has to be asked beforehand.
template <class Dao>
void EnterRanking(Dao& ranking, typename Dao::Row record)
{
    typename Dao::RowsPtr rows = RankingKeeping(ranking, ReadWriteQuestionService::RankingMax - 1);
    rows->Add(std::move(record));
    ranking.Save(rows);
}

// The position of the entry naming the answered question in this mode, or -1.
int IndexOfReview(
    const UserReviewDictationQuestion& userReview, Enums::DictationQuestionMode mode, const QuestionAnswerBase& answer)
{
    const auto& entries = userReview.ReviewDatas();
    for (int i = 0; i < entries.Count(); ++i) {
        const auto& entry = entries[i];
        // Null entries are passed over. The mode is part of the match because read and write
        // questions come from separate files, where the same level and index name different
        // questions.
        if (entry && entry->Mode() == mode && entry->Level() == answer.level && entry->Index() == answer.index)
            return i;
    }
    return -1;
}

void AddReview(
    UserReviewDictationQuestion& userReview, Enums::DictationQuestionMode mode, const QuestionAnswerBase& answer)
{
    // Searching first keeps the list free of duplicates, so marking a question twice adds one
    // entry.
    if (IndexOfReview(userReview, mode, answer) < 0)
        userReview.ReviewDatas().Add(
            std::make_shared<UserReviewDictationQuestion::ReviewData>(mode, answer.level, answer.index));
}

void RemoveReview(
    UserReviewDictationQuestion& userReview, Enums::DictationQuestionMode mode, const QuestionAnswerBase& answer)
{
    const int index = IndexOfReview(userReview, mode, answer);
    // A question that is not on the list gives -1 and leaves the list as it was.
    if (index >= 0)
        userReview.ReviewDatas().RemoveAt(index);
}

template <class Review, class Dao>
std::shared_ptr<Review> LoadReview(Dao& dao)
{
    Option<std::shared_ptr<Review>> loaded = dao.Load();
    // When nothing is stored, a fresh list lets callers edit and save without handling that case.
    return loaded.IsDefined() ? loaded.Get() : std::make_shared<Review>();
}

} // namespace

// The methods dereference these pointers without a test, so all six types must be registered
// before a service is constructed.
ReadWriteQuestionService::ReadWriteQuestionService() :
    userDictationQuestionStatuses(Registered<UserDictationQuestionStatuses>()),
    userTotalQuestionResults(Registered<UserTotalQuestionResults>()),
    userWriteQuestionResults(Registered<UserWriteQuestionResults>()),
    userReadQuestionResults(Registered<UserReadQuestionResults>()),
    userReviewReadQuestions(Registered<UserReviewReadQuestions>()),
    userReviewWriteQuestions(Registered<UserReviewWriteQuestions>())
{
}

// The visitor must be generic, since each case passes a different data-access type. It runs at
// most once, synchronously, so it may capture the caller's locals by reference.
template <class Visit>
bool ReadWriteQuestionService::VisitRanking(Enums::Category category, Visit&& visit)
{
    switch (category) {
    case Enums::Category::TotalQuestion: visit(*userTotalQuestionResults); return true;
    case Enums::Category::WriteQuestion: visit(*userWriteQuestionResults); return true;
    case Enums::Category::ReadQuestion: visit(*userReadQuestionResults); return true;
    default: return false;
    }
}

void ReadWriteQuestionService::DeleteAllData()
{
    userDictationQuestionStatuses->Delete();
    userTotalQuestionResults->Delete();
    userWriteQuestionResults->Delete();
    userReadQuestionResults->Delete();
    userReviewReadQuestions->Delete();
    userReviewWriteQuestions->Delete();
}

std::shared_ptr<UserDictationQuestionStatus> ReadWriteQuestionService::LoadUserDictationQuestionStatus()
{
    Option<std::shared_ptr<UserDictationQuestionStatus>> loaded = userDictationQuestionStatuses->Load();
    if (loaded.IsDefined())
        return loaded.Get();
    auto status = std::make_shared<UserDictationQuestionStatus>();
    // A loaded record returns earlier and keeps its own creation time.
    status->SetCreateTime(DateTime::Now());
    return status;
}

void ReadWriteQuestionService::SaveUserStatus(std::shared_ptr<UserDictationQuestionStatus> status)
{
    userDictationQuestionStatuses->Save(std::move(status));
}

bool ReadWriteQuestionService::IsRankInWriteQuestion(
    Enums::Category category, std::int32_t point, std::int32_t rightAnswerCount)
{
    if (rightAnswerCount == 0)
        return false;
    bool rankIn = true;
    VisitRanking(category, [&](auto& ranking) {
        const auto rows = ranking.SelectAllOrderByDescendingPoint();
        // Rows are sorted highest first, so index 4 is fifth place. With 50 there, a point of 50
        // enters and 49 does not.
        if (rows->Count() >= RankingMax)
            rankIn = (*rows)[RankingMax - 1]->Point() <= point;
    });
    return rankIn;
}

void ReadWriteQuestionService::SaveUserTotalQuestionResult(std::shared_ptr<UserTotalQuestionResult> record)
{
    EnterRanking(*userTotalQuestionResults, std::move(record));
}

void ReadWriteQuestionService::SaveUserWriteQuestionResult(std::shared_ptr<UserWriteQuestionResult> record)
{
    EnterRanking(*userWriteQuestionResults, std::move(record));
}

void ReadWriteQuestionService::SaveUserReadQuestionResult(std::shared_ptr<UserReadQuestionResult> record)
{
    EnterRanking(*userReadQuestionResults, std::move(record));
}

void ReadWriteQuestionService::UpdateUserQuestionResultBase(
    Enums::Category category, const std::shared_ptr<UserQuestionResultBase>& record)
{
    VisitRanking(category, [&](auto& ranking) {
        const auto rows = ranking.SelectAll();
        for (const auto& row : *rows) {
            // Compares addresses, not contents: an equal copy of the row matches nothing, and then
            // no save takes place.
            if (static_cast<const UserQuestionResultBase*>(row.get()) == record.get()) {
                ranking.Save(RankingKeeping(ranking, RankingMax));
                // Leaves the lambda, ending the search at the first match.
                return;
            }
        }
    });
}

bool ReadWriteQuestionService::IsExistsUserReviewReadQuestion()
{
    // Counting the loaded entries makes a missing file and an emptied list both answer false.
    return LoadUserReviewReadQuestion()->ReviewDatas().Count() > 0;
}

bool ReadWriteQuestionService::IsExistsUserReviewWriteQuestion()
{
    return LoadUserReviewWriteQuestion()->ReviewDatas().Count() > 0;
}

std::shared_ptr<UserReviewReadQuestion> ReadWriteQuestionService::LoadUserReviewReadQuestion()
{
    return LoadReview<UserReviewReadQuestion>(*userReviewReadQuestions);
}

std::shared_ptr<UserReviewWriteQuestion> ReadWriteQuestionService::LoadUserReviewWriteQuestion()
{
    return LoadReview<UserReviewWriteQuestion>(*userReviewWriteQuestions);
}

void ReadWriteQuestionService::AddListOfUserReviewReadQuestion(
    UserReviewDictationQuestion& userReview, const ReadQuestionAnswer& answer)
{
    // The list parameter is the common base type, so the compiler accepts either review list; the
    // caller must pass the read list, because the entry is marked Read regardless.
    AddReview(userReview, Enums::DictationQuestionMode::Read, answer);
}

void ReadWriteQuestionService::AddListOfUserReviewWriteQuestion(
    UserReviewDictationQuestion& userReview, const WriteQuestionAnswer& answer)
{
    AddReview(userReview, Enums::DictationQuestionMode::Write, answer);
}

void ReadWriteQuestionService::RemoveListOfUserReviewReadQuestion(
    UserReviewDictationQuestion& userReview, const ReadQuestionAnswer& answer)
{
    // The mode must equal the one used when adding, or the search would not find the entry.
    RemoveReview(userReview, Enums::DictationQuestionMode::Read, answer);
}

void ReadWriteQuestionService::RemoveListOfUserReviewWriteQuestion(
    UserReviewDictationQuestion& userReview, const WriteQuestionAnswer& answer)
{
    RemoveReview(userReview, Enums::DictationQuestionMode::Write, answer);
}

void ReadWriteQuestionService::SaveUserReviewReadQuestion(std::shared_ptr<UserReviewReadQuestion> data)
{
    userReviewReadQuestions->Save(std::move(data));
}

// Edits by the add and remove methods stay in memory until the list is passed to this save.
void ReadWriteQuestionService::SaveUserReviewWriteQuestion(std::shared_ptr<UserReviewWriteQuestion> data)
{
    userReviewWriteQuestions->Save(std::move(data));
}

} // namespace game
