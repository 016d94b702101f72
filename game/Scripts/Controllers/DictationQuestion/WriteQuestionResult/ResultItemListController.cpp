/*
 * Builds the result list from the answer history and keeps the review marks in step with the row
 * toggles. The history gives the order and the kind of each row, while the write and read answer
 * lists supply the content, matched by level and index. Answers, review data and history all have
 * to be set before SetupItems, which creates the rows and fills them in one pass. Row taps are
 * passed on to the owner; toggle changes go to the question service.
 */
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultItemListController.h"

#include "Controllers/DictationQuestion/WriteQuestionResult/ResultItemCellController.h"
#include "Core/GameObject.h"
#include "Framework/GameLog.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"

#include <iterator>
#include <string>

namespace game {
namespace {
using Mode = Enums::DictationQuestionMode;

// A question counts as marked only when mode, level and index all agree; null entries are passed
// over.
bool Marks(const UserReviewDictationQuestion& review, Mode mode, std::int32_t level, std::int32_t index)
{
    return review.ReviewDatas().Exists([&](const std::shared_ptr<UserReviewDictationQuestion::ReviewData>& data) {
        return data && data->Mode() == mode && data->Level() == level && data->Index() == index;
    });
}

// Level and index identify an answer only within one kind, so the caller picks the list by mode
// first and tests the result, since there may be no match.
template <class Answer>
std::shared_ptr<Answer> AnswerOf(const List<std::shared_ptr<Answer>>& answers, const DictationQuestionAnswerHistory& h)
{
    return answers.Find([&h](const std::shared_ptr<Answer>& answer) {
        return answer && answer->level == h.level && answer->index == h.index;
    });
}
} // namespace

void ResultItemListController::Awake()
{
    // Fetched once here because the toggle handler uses it without a test.
    rwQuestionService = ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
}

void ResultItemListController::OnDestroy()
{
    OnClickCellHandler = nullptr;
    CustomBehaviour::OnDestroy();
}

void ResultItemListController::SetQuestionList(const List<std::shared_ptr<WriteQuestionAnswer>>& answers)
{
    writeQuestionAnswers = answers;
    // The list is replaced but max is added to, so the two overloads together give the total: 10
    // write and 5 read answers add 15. Call each overload once.
    max += answers.Count();
    GameLog::Log(u"SetQuestionList:{0}", answers.Count());
}

void ResultItemListController::SetQuestionList(const List<std::shared_ptr<ReadQuestionAnswer>>& answers)
{
    readQuestionAnswers = answers;
    max += answers.Count();
    GameLog::Log(u"SetQuestionList:{0}", answers.Count());
}

// Both objects are dereferenced when rows are filled and toggled, so they have to be set before
// SetupItems. They are shared, so toggle changes are made on the caller's own objects.
void ResultItemListController::SetUserReviewDictationQuestion(
    std::shared_ptr<UserReviewReadQuestion> reviewRead, std::shared_ptr<UserReviewWriteQuestion> reviewWrite)
{
    userReviewRead = std::move(reviewRead);
    userReviewWrite = std::move(reviewWrite);
}

void ResultItemListController::SetAnswerHistoryList(const List<std::shared_ptr<DictationQuestionAnswerHistory>>& histories)
{
    answerHistories = histories;
}

void ResultItemListController::SetupItems()
{
    // Without a parent or a row template no rows are built.
    if (!content || !itemPrototype.IsValid())
        return;
    // One row for each history entry, so write and read questions appear in the order of the
    // history and not grouped by kind.
    for (int i = 0; i < answerHistories.Count(); ++i) {
        engine::GameObject& item = *engine::Object::Instantiate(itemPrototype, content.get());
        item.SetName(std::to_string(i));
        itemList.emplace_back(&item);
        item.SetActive(true);
        OnUpdateItem(i, item);
    }
}

void ResultItemListController::OnUpdateItem(int itemCount, engine::GameObject& item)
{
    auto* cell = item.GetComponent<ResultItemCellController>();
    const auto& history = answerHistories[itemCount];
    if (!cell || !history)
        return;
    // Bound before the data is looked up, so a row without content has its handlers too.
    cell->OnClickCellHandler = [this](ResultItemCellController& clicked) { ClickCellHandler(clicked); };
    cell->OnValueChangedReviewToggleHandler = [this](ResultItemCellController& changed, bool isOn) {
        ValueChangedReviewToggleHandler(changed, isOn);
    };
    // A history entry whose record is missing (a damaged suspend file) shows no row content.
    if (history->mode == Mode::Write) {
        // itemCount is the position in the history and gives the row its number; it plays no part
        // in finding the answer.
        if (auto write = AnswerOf(writeQuestionAnswers, *history); write && write->writeQuestion)
            cell->SetData(itemCount, write, Marks(*userReviewWrite, Mode::Write, history->level, history->index));
    } else if (auto read = AnswerOf(readQuestionAnswers, *history); read && read->readQuestion) {
        // Any mode other than Write is looked up among the read answers.
        cell->SetData(itemCount, read, Marks(*userReviewRead, Mode::Read, history->level, history->index));
    }
}

void ResultItemListController::ClickCellHandler(ResultItemCellController& cell)
{
    if (OnClickCellHandler)
        OnClickCellHandler(cell);
}

void ResultItemListController::ValueChangedReviewToggleHandler(ResultItemCellController& cell, bool isOn)
{
    GameLog::Log(u"ValueChangedReviewToggleHandler:isOn={0}", isOn);
    // SetData fills one kind and clears the other, so at most one branch applies; a row without
    // content changes no review data.
    if (const auto& read = cell.ReadQuestionAnswer()) {
        if (isOn)
            rwQuestionService->AddListOfUserReviewReadQuestion(*userReviewRead, *read);
        else
            rwQuestionService->RemoveListOfUserReviewReadQuestion(*userReviewRead, *read);
    } else if (const auto& write = cell.WriteQuestionAnswer()) {
        if (isOn)
            rwQuestionService->AddListOfUserReviewWriteQuestion(*userReviewWrite, *write);
        else
            rwQuestionService->RemoveListOfUserReviewWriteQuestion(*userReviewWrite, *write);
    }
}

ResultItemCellController* ResultItemListController::Cell(int index) const
{
    // An index outside the list gives null, as does a row whose object is gone or has no cell
    // component, so callers have to test the result.
    if (index < 0 || index >= ItemCount())
        return nullptr;
    const engine::Ref<engine::GameObject>& item = *std::next(itemList.begin(), index);
    return item ? item->GetComponent<ResultItemCellController>() : nullptr;
}

} // namespace game
