#pragma once
// The rows of the review list on a recycling list: fills each row object with its entry and question
// (each question file read at most once), keeps the edit-mode check marks, and forwards row taps.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Commons/Enums.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/List.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/UserReviewReadQuestion.h"
#include "Models/DictationQuestion/UserReviewWriteQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "Views/Scroll/IInfiniteScrollSetup.h"

namespace game {

class DictationReviewQuestionCellController;
class InfiniteScroll;

class DictationReviewQuestionListController : public CustomBehaviour, public IInfiniteScrollSetup {
public:
    using Cell = DictationReviewQuestionCellController;
    static constexpr int maxJsonIndex = 10;

    std::function<void(Cell&)> OnClickCellHandler;
    std::function<void(Cell&)> OnValueChangedCheckToggleHandler;
    engine::Ref<InfiniteScroll> infiniteScroll;

    const std::vector<bool>& CheckList() const { return checkList; }
    bool IsAllChecked() const;
    int Max() const { return max; }

    void SetCategory(Enums::Category value) { category = value; }
    void SetUserReviewDictationQuestion(std::shared_ptr<UserReviewReadQuestion> record);
    void SetUserReviewDictationQuestion(std::shared_ptr<UserReviewWriteQuestion> record);
    void SetEnableInfiniteScroll(bool value);
    void ReStartInfiniteScroll();

    void SetVisibleCheckToggle(bool isVisible);
    void SetToggle(Cell& row);
    void SetAllCheckToggle(bool isOn);

    void LoadQuestion(Enums::DictationQuestionMode mode, std::int32_t level);
    // The entry's question, or null (with a log line) when its index lies beyond its question file.
    std::shared_ptr<ReadQuestion> GetReadQuestion(std::int32_t level, std::int32_t index);
    std::shared_ptr<WriteQuestion> GetWriteQuestion(std::int32_t level, std::int32_t index);
    // How many question files were read during this visit.
    int LoadedFileCount() const { return loadedFileCount; }

    void OnPostSetupItems() override;
    void OnUpdateItem(int itemCount, engine::GameObject& item) override;

private:
    void ValueChangedCheckToggleHandler(Cell& row, bool isOn);
    void ForEachLiveRow(const std::function<void(Cell&)>& action);
    const List<std::shared_ptr<UserReviewDictationQuestion::ReviewData>>* Entries() const;

    Enums::Category category = Enums::Category::ReviewWriteQuestion;
    std::shared_ptr<UserReviewReadQuestion> userReviewRead;
    std::shared_ptr<UserReviewWriteQuestion> userReviewWrite;
    int max = 0;
    DictationQuestionTransactionService transactionService;
    std::array<std::optional<List<std::shared_ptr<ReadQuestion>>>, maxJsonIndex> readQuestionListList;
    std::array<std::optional<List<std::shared_ptr<WriteQuestion>>>, maxJsonIndex> writeQuestionListList;
    bool isVisibleToggle = false;
    std::vector<bool> checkList;
    int loadedFileCount = 0;
};

} // namespace game
