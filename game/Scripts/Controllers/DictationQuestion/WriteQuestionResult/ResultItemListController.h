#pragma once
// The result list: one row per asked question, in the order asked, each made from the row template
// and filled with its answer record and whether its review list marks it. The review toggles edit
// the screen's review lists in memory; the screen saves them when it is left.
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Entities/DictationQuestion/DictationQuestionAnswerHistory.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/List.h"
#include "Models/DictationQuestion/ReadQuestionAnswer.h"
#include "Models/DictationQuestion/UserReviewReadQuestion.h"
#include "Models/DictationQuestion/UserReviewWriteQuestion.h"
#include "Models/DictationQuestion/WriteQuestionAnswer.h"

#include <functional>
#include <list>
#include <memory>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class ReadWriteQuestionService;
class ResultItemCellController;

class ResultItemListController : public CustomBehaviour {
public:
    std::function<void(ResultItemCellController&)> OnClickCellHandler;
    engine::Template itemPrototype;
    // Where the rows go (a vertical layout).
    engine::Ref<engine::RectTransform> content;

    void SetQuestionList(const List<std::shared_ptr<WriteQuestionAnswer>>& answers);
    void SetQuestionList(const List<std::shared_ptr<ReadQuestionAnswer>>& answers);
    void SetUserReviewDictationQuestion(
        std::shared_ptr<UserReviewReadQuestion> reviewRead, std::shared_ptr<UserReviewWriteQuestion> reviewWrite);
    void SetAnswerHistoryList(const List<std::shared_ptr<DictationQuestionAnswerHistory>>& histories);

    // Makes and fills one row per answer history entry.
    void SetupItems();
    void OnUpdateItem(int itemCount, engine::GameObject& item);
    void ClickCellHandler(ResultItemCellController& cell);
    void ValueChangedReviewToggleHandler(ResultItemCellController& cell, bool isOn);

    int ItemCount() const { return static_cast<int>(itemList.size()); }
    ResultItemCellController* Cell(int index) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::list<engine::Ref<engine::GameObject>> itemList;
    std::shared_ptr<UserReviewReadQuestion> userReviewRead;
    std::shared_ptr<UserReviewWriteQuestion> userReviewWrite;
    List<std::shared_ptr<DictationQuestionAnswerHistory>> answerHistories;
    List<std::shared_ptr<WriteQuestionAnswer>> writeQuestionAnswers;
    List<std::shared_ptr<ReadQuestionAnswer>> readQuestionAnswers;
    int max = 0;
    std::shared_ptr<ReadWriteQuestionService> rwQuestionService;
};

} // namespace game
