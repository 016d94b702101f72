/*
 * Feeds a recycling scroll list with review entries. The owner sets the category and hands over
 * the matching record, which fixes max and clears the check marks; OnPostSetupItems gives the
 * scroll that row count, and OnUpdateItem fills the row object it is handed. The marks live in
 * checkList by entry index rather than in the rows, since a row object moves from entry to entry.
 * Question files are loaded when first needed and then kept.
 */
#include "Controllers/DictationQuestion/DictationReviewQuestionListController.h"

#include "Controllers/DictationQuestion/DictationReviewQuestionCellController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Views/Scroll/InfiniteScroll.h"

namespace game {

using Mode = Enums::DictationQuestionMode;

namespace {

// The question at index of a loaded file, or null with a log line when the file has no such entry
// (the question data changed since the entry was stored); the entry itself is kept.
template <class Question>
std::shared_ptr<Question> EntryOf(const List<std::shared_ptr<Question>>& file, std::int32_t level, std::int32_t index)
{
    if (index < 0 || index >= file.Count()) {
        GameLog::Warning(u"review entry level {0} index {1} lies beyond its question file; row skipped", level, index);
        return nullptr;
    }
    return file[index];
}

} // namespace

// An empty list counts as all checked, so callers have to look at the number of entries too.
bool DictationReviewQuestionListController::IsAllChecked() const
{
    for (const bool mark : checkList)
        if (!mark)
            return false;
    return true;
}

void DictationReviewQuestionListController::SetUserReviewDictationQuestion(std::shared_ptr<UserReviewReadQuestion> record)
{
    userReviewRead = std::move(record);
    max = userReviewRead ? userReviewRead->ReviewDatas().Count() : 0;
    // A new record drops the old marks, and checkList gets exactly max items, one for each entry.
    checkList.assign(max, false);
}

void DictationReviewQuestionListController::SetUserReviewDictationQuestion(
    std::shared_ptr<UserReviewWriteQuestion> record)
{
    userReviewWrite = std::move(record);
    max = userReviewWrite ? userReviewWrite->ReviewDatas().Count() : 0;
    checkList.assign(max, false);
}

void DictationReviewQuestionListController::SetEnableInfiniteScroll(bool value)
{
    if (infiniteScroll)
        infiniteScroll->SetEnabled(value);
}

void DictationReviewQuestionListController::ReStartInfiniteScroll()
{
    if (infiniteScroll)
        infiniteScroll->Restart();
}

const List<std::shared_ptr<UserReviewDictationQuestion::ReviewData>>* DictationReviewQuestionListController::Entries()
    const
{
    // The category decides which record is used, and the result is null when that record has not
    // been handed over.
    if (category == Enums::Category::ReviewWriteQuestion)
        return userReviewWrite ? &userReviewWrite->ReviewDatas() : nullptr;
    if (category == Enums::Category::ReviewReadQuestion)
        return userReviewRead ? &userReviewRead->ReviewDatas() : nullptr;
    return nullptr;
}

void DictationReviewQuestionListController::OnPostSetupItems()
{
    GameLog::Log(u"OnPostSetupItems()");
    if (!infiniteScroll)
        return;
    infiniteScroll->ShowRows(*this, *this, max);
}

void DictationReviewQuestionListController::OnUpdateItem(int itemCount, engine::GameObject& item)
{
    const auto* entries = Entries();
    // The index is checked against the record as well as max, because the record is shared with
    // its owner, who may have removed entries since max was set.
    if (!entries || itemCount < 0 || itemCount >= max || itemCount >= entries->Count()) {
        item.SetActive(false);
        return;
    }
    auto* row = item.GetComponentInChildren<Cell>(true);
    if (!row) {
        item.SetActive(false);
        return;
    }
    // The index goes in first, because SetToggle and the value handler both find the row's mark
    // through ItemCount().
    row->Initialize(itemCount);
    row->OnClickCellHandler = [this](Cell& cell) {
        if (OnClickCellHandler)
            OnClickCellHandler(cell);
    };
    row->OnValueChangedCheckToggleHandler = [this](Cell& cell, bool isOn) { ValueChangedCheckToggleHandler(cell, isOn); };
    const auto& entry = (*entries)[itemCount];
    // A recycled row still holds the question of its last entry, so both are cleared before one is
    // set.
    row->SetReadQestion(nullptr);
    row->SetWriteQestion(nullptr);
    bool found = false;
    if (entry && category == Enums::Category::ReviewWriteQuestion) {
        LoadQuestion(entry->Mode(), entry->Level());
        row->SetWriteQestion(GetWriteQuestion(entry->Level(), entry->Index()));
        found = row->GetWriteQuestion() != nullptr;
    } else if (entry) {
        row->SetReadQestion(GetReadQuestion(entry->Level(), entry->Index()));
        found = row->GetReadQuestion() != nullptr;
    }
    if (!found) {
        // A row without a question is hidden, but its entry keeps its position. If the entry at
        // index 3 has none, the rows around it still read 3. and 5.
        item.SetActive(false);
        return;
    }
    // The object may have been hidden for an earlier entry, so it has to be shown again.
    item.SetActive(true);
    row->SetData(itemCount, entry);
    SetToggle(*row);
}

void DictationReviewQuestionListController::LoadQuestion(Mode mode, std::int32_t level)
{
    // The converted index must lie from 0 to 9, as each array has maxJsonIndex slots. A filled
    // optional marks a file as read, so even an empty file is not read again, and ten rows of one
    // level and mode cost one read.
    const std::int32_t i = DictationQuestionTransactionService::ConvertLevelToJsonLevelIndex(level);
    if (mode == Mode::Write && !writeQuestionListList[i]) {
        writeQuestionListList[i] = transactionService.LoadWriteQuestion(level);
        ++loadedFileCount;
    } else if (mode == Mode::Read && !readQuestionListList[i]) {
        readQuestionListList[i] = transactionService.LoadReadQuestion(level);
        ++loadedFileCount;
    }
}

std::shared_ptr<ReadQuestion> DictationReviewQuestionListController::GetReadQuestion(
    std::int32_t level, std::int32_t index)
{
    LoadQuestion(Mode::Read, level);
    // LoadQuestion has just filled this slot, so the optional can be dereferenced directly.
    return EntryOf(*readQuestionListList[DictationQuestionTransactionService::ConvertLevelToJsonLevelIndex(level)],
        level, index);
}

std::shared_ptr<WriteQuestion> DictationReviewQuestionListController::GetWriteQuestion(
    std::int32_t level, std::int32_t index)
{
    LoadQuestion(Mode::Write, level);
    return EntryOf(*writeQuestionListList[DictationQuestionTransactionService::ConvertLevelToJsonLevelIndex(level)],
        level, index);
}

void DictationReviewQuestionListController::SetToggle(Cell& row)
{
    row.SetActiveCheckToggle(isVisibleToggle);
    const int index = row.ItemCount();
    if (index >= 0 && index < static_cast<int>(checkList.size()))
        row.SetCheckToggle(checkList[index]);
}

void DictationReviewQuestionListController::ForEachLiveRow(const std::function<void(Cell&)>& action)
{
    if (!infiniteScroll)
        return;
    // Inactive items are passed over; a row filled later takes its mark from checkList in
    // OnUpdateItem.
    for (const auto& item : infiniteScroll->ItemList())
        if (item && item->activeSelf())
            if (auto* row = item->GetComponentInChildren<Cell>(true))
                action(*row);
}

void DictationReviewQuestionListController::SetVisibleCheckToggle(bool isVisible)
{
    isVisibleToggle = isVisible;
    ForEachLiveRow([this](Cell& row) { SetToggle(row); });
}

void DictationReviewQuestionListController::SetAllCheckToggle(bool isOn)
{
    // The marks are set before a row is touched, so IsAllChecked already gives the final answer if
    // a row reports its change.
    checkList.assign(checkList.size(), isOn);
    ForEachLiveRow([this](Cell& row) { SetToggle(row); });
}

void DictationReviewQuestionListController::ValueChangedCheckToggleHandler(Cell& row, bool isOn)
{
    GameLog::Log(u"ValueChangedCheckToggleHandler:isOn={0}", isOn ? u"True" : u"False");
    const int index = row.ItemCount();
    // Stored before the call is forwarded, since the listener asks IsAllChecked.
    if (index >= 0 && index < static_cast<int>(checkList.size()))
        checkList[index] = isOn;
    if (OnValueChangedCheckToggleHandler)
        OnValueChangedCheckToggleHandler(row);
}

} // namespace game
