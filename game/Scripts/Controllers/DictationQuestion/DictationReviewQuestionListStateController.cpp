/*
 * Runs the review list screen and its edit mode. Loading takes the category from application
 * memory, loads the record that belongs to it and gives both to the list controller. The edit
 * button works in two steps: the first tap shows the check boxes, the second deletes the marked
 * entries, saves the record and leaves edit mode. The record object is shared with the list
 * controller, so entries removed here disappear from the list's data as well.
 */
#include "Controllers/DictationQuestion/DictationReviewQuestionListStateController.h"

#include "Controllers/DictationQuestion/DictationReviewQuestionListController.h"
#include "Core/GameObject.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {

using Category = Enums::Category;
using Scenes = SceneTransitionManager::Scenes;
using Transition = SceneTransitionManager::TransitionType;

engine::Routine DictationReviewQuestionListStateController::LoadRoutine()
{
    rwQuestionService = ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    category = ApplicationMemoryStorageManager::Instance().PopLoad<Category>(Keys::Question::CATEGORY).Get();
    listController->SetCategory(category);
    if (category == Category::ReviewWriteQuestion) {
        userReviewWrite = rwQuestionService->LoadUserReviewWriteQuestion();
        listController->SetUserReviewDictationQuestion(userReviewWrite);
    } else if (category == Category::ReviewReadQuestion) {
        userReviewRead = rwQuestionService->LoadUserReviewReadQuestion();
        listController->SetUserReviewDictationQuestion(userReviewRead);
    }
    listController->OnClickCellHandler = [this](DictationReviewQuestionCellController& row) {
        ClickListCellHandler(row);
    };
    listController->OnValueChangedCheckToggleHandler = [this](DictationReviewQuestionCellController& row) {
        ValueChangedCheckToggleHandler(row);
    };
    // SetView turns the scroll on, so the category, record and callbacks that the rows depend on
    // are set before it.
    SetView();
    SetFinishLoading(true);
    co_return;
}

void DictationReviewQuestionListStateController::OnEndLoading()
{
    const auto* user = UserDataManager::LastInstance();
    if (user && user->IsAdShow()) {
        GameLog::Log(u"DictationReviewQuestionList OnEndLoading: network check");
        NetworkCheckUtility::CheckNetworkAvailable();
    }
}

void DictationReviewQuestionListStateController::SetView()
{
    SetSelectButton(false);
    listController->SetEnableInfiniteScroll(true);
}

int DictationReviewQuestionListStateController::EntryCount() const
{
    if (category == Category::ReviewWriteQuestion && userReviewWrite)
        return userReviewWrite->ReviewDatas().Count();
    if (category == Category::ReviewReadQuestion && userReviewRead)
        return userReviewRead->ReviewDatas().Count();
    return 0;
}

void DictationReviewQuestionListStateController::SetSelectButton(bool edit)
{
    if (!allSelectButton)
        return;
    // With no entries the button stays hidden even in edit mode, where IsAllChecked is true for
    // the empty list and the label would offer to clear it.
    allSelectButton->gameObject().SetActive(edit && EntryCount() > 0);
    if (!edit)
        return;
    const bool all = listController->IsAllChecked();
    if (allSelectButtonText)
        allSelectButtonText->SetText(all ? u"選択を解除" : u"全てを選択");
    if (allSelectButtonImage)
        allSelectButtonImage->SetColor(allSelectButtonImageColors[all ? 1 : 0]);
}

void DictationReviewQuestionListStateController::SetEditButton(bool edit)
{
    if (editButtonText)
        editButtonText->SetText(edit ? u"削除" : u"編集");
}

void DictationReviewQuestionListStateController::OnClickBackButton()
{
    // Going back does not call EditFinish, so marks still set in edit mode delete nothing.
    SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::DictationReviewQuestionMenu, Transition::Type::Left);
}

void DictationReviewQuestionListStateController::OnClickEditButton()
{
    // isEdit still holds the old state here: when it is true the button reads 削除 and this tap
    // deletes. The label, select button and check boxes are updated after the flip, from the new
    // value.
    if (isEdit)
        EditFinish();
    isEdit = !isEdit;
    SetEditButton(isEdit);
    SetSelectButton(isEdit);
    listController->SetVisibleCheckToggle(isEdit);
}

void DictationReviewQuestionListStateController::EditFinish()
{
    const std::vector<bool> marks = listController->CheckList();
    auto removeMarked = [&marks](UserReviewDictationQuestion& record) {
        auto& entries = record.ReviewDatas();
        // Removal runs from the last index down so that earlier positions do not shift. With marks
        // 1, 0, 1 on A, B, C, index 2 goes and then index 0, leaving B. From the front, A would go
        // first, index 2 would no longer exist, and C would stay.
        for (int i = static_cast<int>(marks.size()) - 1; i >= 0; --i)
            if (marks[i] && i < entries.Count())
                entries.RemoveAt(i);
    };
    if (category == Category::ReviewWriteQuestion && userReviewWrite) {
        removeMarked(*userReviewWrite);
        rwQuestionService->SaveUserReviewWriteQuestion(userReviewWrite);
        // Handing the same record over again brings max down to the shorter list and clears the
        // marks, which has to happen before the restart below.
        listController->SetUserReviewDictationQuestion(userReviewWrite);
    } else if (category == Category::ReviewReadQuestion && userReviewRead) {
        removeMarked(*userReviewRead);
        rwQuestionService->SaveUserReviewReadQuestion(userReviewRead);
        listController->SetUserReviewDictationQuestion(userReviewRead);
    }
    listController->ReStartInfiniteScroll();
}

void DictationReviewQuestionListStateController::OnClickAllSelectButton()
{
    // A partly checked list becomes fully checked, and only a full one is cleared: with 3 of 5
    // marked, the first tap marks all 5 and the second marks none.
    listController->SetAllCheckToggle(!listController->IsAllChecked());
    SetSelectButton(isEdit);
}

void DictationReviewQuestionListStateController::ClickListCellHandler(DictationReviewQuestionCellController&)
{
    // The row has already stored the category, mode and question in application memory, so only
    // the move is left.
    SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::WriteQuestion, Transition::Type::Right);
}

void DictationReviewQuestionListStateController::ValueChangedCheckToggleHandler(DictationReviewQuestionCellController&)
{
    SetSelectButton(isEdit);
}

} // namespace game
