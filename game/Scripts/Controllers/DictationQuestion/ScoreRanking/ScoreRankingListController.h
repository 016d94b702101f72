#pragma once
// The five rows of a dictation ranking. In entry mode the newest record (the first with the latest
// finish time) blinks and is the one tappable row.
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingCellController.h"
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/List.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class ScoreRankingListController : public CustomBehaviour {
public:
    using Records = std::vector<std::shared_ptr<UserQuestionResultBase>>;

    std::function<void(ScoreRankingCellController&)> ClickButtonHandler;
    engine::Template cellBase;
    engine::Ref<engine::RectTransform> listParent;
    engine::Ref<engine::RectTransform> viewPortRectTran;

    void Initialize();
    // Rows sorted best first; one form for every record type of the three rankings.
    template <class Record>
    void SetList(const List<std::shared_ptr<Record>>& records, bool isRankingEntry)
    {
        Records rows;
        for (const auto& record : records)
            rows.push_back(record);
        SetRows(rows, isRankingEntry);
    }
    void SetRows(const Records& records, bool isRankingEntry);
    // The position of the newest record: the first whose finish time is the latest; -1 for none.
    static int NewestIndex(const Records& records);

    const std::vector<engine::Ref<ScoreRankingCellController>>& Cells() const { return cellList; }

private:
    std::vector<engine::Ref<ScoreRankingCellController>> cellList;
};

} // namespace game
