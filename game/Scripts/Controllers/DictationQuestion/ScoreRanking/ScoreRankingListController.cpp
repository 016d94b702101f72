/*
 * Builds a fixed number of ranking rows once and refills them from a sorted record list.
 * Initialize has to run before SetRows, which fills only rows that exist: surplus records are not
 * shown and surplus rows stay blank. A tap goes from the row to this list's handler and on to the
 * owner.
 */
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingListController.h"

#include "Core/GameObject.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"

namespace game {

void ScoreRankingListController::Initialize()
{
    for (int i = 0; i < ReadWriteQuestionService::RankingMax; ++i) {
        auto* cell = engine::Object::Instantiate<ScoreRankingCellController>(cellBase, listParent.get());
        cell->gameObject().SetName("Row" + std::to_string(i + 1));
        cell->Initialize(i);
        cell->ClickButtonHandler = [this](ScoreRankingCellController& row) {
            // Looked up at tap time, so the owner may set its handler after the rows are built.
            if (ClickButtonHandler)
                ClickButtonHandler(row);
        };
        cellList.emplace_back(cell);
    }
}

void ScoreRankingListController::SetRows(const Records& records, bool isRankingEntry)
{
    // -1 matches no row, so without entry nothing blinks.
    const int newest = isRankingEntry ? NewestIndex(records) : -1;
    for (int i = 0; i < static_cast<int>(cellList.size()); ++i) {
        ScoreRankingCellController* cell = cellList[i].get();
        if (!cell)
            continue;
        cell->Initialize(i);
        if (i >= static_cast<int>(records.size()) || !records[i])
            continue;
        const auto& record = records[i];
        cell->SetResultData(record);
        cell->SetPoint(record->Point());
        cell->SetUserName(record->UserName());
        cell->SetDegree(record->Degree());
        cell->SetRecordTime(record->FinishTime());
        if (i == newest) {
            cell->SetBlink(true);
            cell->SetButtonInteractable(true);
        }
    }
}

int ScoreRankingListController::NewestIndex(const Records& records)
{
    int newest = -1;
    // The strict comparison keeps the first of equal times: 10:00, 12:00, 12:00 gives 1.
    for (int i = 0; i < static_cast<int>(records.size()); ++i)
        if (records[i] && (newest < 0 || records[newest]->FinishTime() < records[i]->FinishTime()))
            newest = i;
    return newest;
}

} // namespace game
