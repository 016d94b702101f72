/*
 * Drives the ranking view: it shows one category's records in the list and lets the player rename
 * the record of a tapped row. SetCategory picks the store by category and remembers the choice in
 * currentCategory, which the switch buttons step from and a rename uses to find the store to
 * update. A rename runs from the row's tap to the name window, then to the record, the store and
 * finally the row's text.
 */
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingUIController.h"

#include "Core/GameObject.h"
#include "Framework/GameLog.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "UI/Button.h"
#include "UI/Text.h"

namespace game {

namespace {
// The component is dereferenced unchecked, so the store has to be registered before a category is
// shown.
template <class Dao>
Dao& Ranking()
{
    return *ApplicationComponentManager::Instance().Get<Dao>();
}

// The name is left out on purpose: by the time rows are compared, the record already carries its
// new name while the cached row may still hold the old one.
bool SameRow(const UserQuestionResultBase& a, const UserQuestionResultBase& b)
{
    return a.Point() == b.Point() && a.FinishTimeString() == b.FinishTimeString() &&
        a.CreateTimeString() == b.CreateTimeString() && a.Degree() == b.Degree();
}

// The row as this scene's cache of the ranking file holds it. The rows shown were read while the
// screen loaded, during the slide, into the cache of the scene that opened it.
template <class Dao>
std::shared_ptr<UserQuestionResultBase> CachedRow(const std::shared_ptr<UserQuestionResultBase>& record)
{
    for (const auto& row : *Ranking<Dao>().SelectAll())
        if (row && SameRow(*row, *record))
            return row;
    // With no match the given record itself comes back, so the caller still has an object to
    // store.
    return record;
}
} // namespace

void ScoreRankingUIController::Initialize()
{
    listController->ClickButtonHandler = [this](ScoreRankingCellController& cell) { OpenNameEntryWindow(cell); };
    listController->Initialize();
}

void ScoreRankingUIController::SetCategory(Enums::Category category, bool isRankingEntry)
{
    using Category = Enums::Category;
    // Generic because the three stores have different types. currentCategory changes only in here,
    // so a value without a case below leaves both the view and the current category as they were.
    const auto show = [&](const char16_t* title, auto& ranking) {
        currentCategory = category;
        if (categoryText)
            categoryText->SetText(title);
        listController->SetList(*ranking.SelectAllOrderByDescendingPoint(), isRankingEntry);
    };
    switch (category) {
    case Category::TotalQuestion: show(u"総合漢字力", Ranking<UserTotalQuestionResults>()); break;
    case Category::WriteQuestion: show(u"書き問題", Ranking<UserWriteQuestionResults>()); break;
    case Category::ReadQuestion: show(u"読み問題", Ranking<UserReadQuestionResults>()); break;
    default: break;
    }
}

void ScoreRankingUIController::OnClickChangeCategoryButton(bool isRight)
{
    using Category = Enums::Category;
    const Category order[] = {Category::TotalQuestion, Category::WriteQuestion, Category::ReadQuestion};
    const int current = static_cast<int>(currentCategory);
    // Adding 2 modulo 3 steps back by one without going negative: from total (0), left gives 2,
    // read, and right gives 1, write. The category's value is used as the index into order, so the
    // enum must keep that sequence.
    const int next = (current + (isRight ? 1 : 2)) % 3;
    SetCategory(order[next], false);
}

void ScoreRankingUIController::SetEnableChangeCategory(bool enable)
{
    isEnableChangeCategory = enable;
    for (const auto& button : changeCategoryButtons)
        if (button)
            button->gameObject().SetActive(enable);
}

void ScoreRankingUIController::SetActiveReturnButton(bool active)
{
    if (returnButton)
        returnButton->gameObject().SetActive(active);
}

void ScoreRankingUIController::SetActiveFinishButton(bool active)
{
    if (finishButton)
        finishButton->gameObject().SetActive(active);
}

// Expects the record to carry the new name already. If the store holds a different object for the
// same row, the name is copied there before the service gets it.
void ScoreRankingUIController::UpdateResultData(const std::shared_ptr<UserQuestionResultBase>& record)
{
    std::shared_ptr<UserQuestionResultBase> cached = record;
    switch (currentCategory) {
    case Enums::Category::TotalQuestion: cached = CachedRow<UserTotalQuestionResults>(record); break;
    case Enums::Category::WriteQuestion: cached = CachedRow<UserWriteQuestionResults>(record); break;
    case Enums::Category::ReadQuestion: cached = CachedRow<UserReadQuestionResults>(record); break;
    default: break;
    }
    if (cached != record)
        cached->SetUserName(record->UserName());
    ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>()->UpdateUserQuestionResultBase(
        currentCategory, cached);
}

void ScoreRankingUIController::OpenNameEntryWindow(ScoreRankingCellController& cell)
{
    const std::shared_ptr<UserQuestionResultBase> record = cell.UserQuestionResultBase();
    // A blank row has no record to rename, and a second tap must not open another window over the
    // first.
    if (!record || nameEntryWindow)
        return;
    auto* window = engine::Object::Instantiate<NameEntryWindowController>(nameEntryWindowPrefab, nameEntryPopupParent.get());
    nameEntryWindow = window;
    engine::Ref<ScoreRankingCellController> row(&cell);
    // The record is captured by shared ownership, so the rename reaches the one tapped even if the
    // row is refilled meanwhile; the row reference is tested again before its text is changed.
    window->OnOkEvent.Add(*window, [this, window, row, record] {
        record->SetUserName(window->GetUserName());
        GameLog::Log(u"cellResultData.UserName={0}", record->UserName());
        UpdateResultData(record);
        if (row)
            row->SetUserName(record->UserName());
        window->Close();
    });
    window->OnCancelEvent.Add(*window, [window] { window->Close(); });
    window->Initialize();
    window->SetUserName(record->UserName());
}

} // namespace game
