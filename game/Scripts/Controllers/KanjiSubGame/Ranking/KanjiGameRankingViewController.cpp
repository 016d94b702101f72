/*
 * Shows the ranking rows of one game, lets a browsing player switch games, and saves a changed
 * name on a row. Initialize sets up the bars, list, title and dropdown in that order; the arrows
 * and the dropdown then change kanjiGameType and reload title and rows through the same two update
 * methods. DropdownOrder ties it together: a game's position there is also its dropdown option and
 * its place in the arrows' cycle. A tap on a row opens the name window, whose OK handler finds the
 * record again, renames it and passes it to the play record service.
 */
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingViewController.h"

#include "Controllers/KanjiSubGame/Menu/KanjiGameInformationBarController.h"
#include "Commons/GameStrings.h"
#include "Core/GameObject.h"
#include "Framework/GameLog.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "UI/Button.h"
#include "UI/Dropdown.h"
#include "UI/Text.h"

#include <algorithm>

namespace game {

namespace {

using Type = Enums::KanjiGameType;
using Scene = SceneTransitionManager::Scenes::Type;

KanjiGamePlayRecordService& Service() { return *ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>(); }

template <class Dao>
Dao& Ranking()
{
    return *ApplicationComponentManager::Instance().Get<Dao>();
}

// Copies a list of one game's own record type into the common base-class row list, so that the
// list view needs no knowledge of the game. The records stay shared, not cloned; a null list gives
// no rows.
template <class List>
KanjiGameRankingViewController::Rows RowsOf(const std::shared_ptr<List>& list)
{
    KanjiGameRankingViewController::Rows rows;
    if (list)
        for (const auto& row : *list)
            rows.push_back(row);
    return rows;
}

// Compares by value because two reads of the ranking give different objects for one row. The user
// name is left out: it is the part a rename changes, so it can't identify the row.
bool SameRow(const UserQuestionResultBase& a, const UserQuestionResultBase& b)
{
    return a.Point() == b.Point() && a.FinishTimeString() == b.FinishTimeString() &&
        a.CreateTimeString() == b.CreateTimeString() && a.Degree() == b.Degree();
}

// The row of rows equal to record, or record itself.
std::shared_ptr<UserQuestionResultBase> CachedRow(
    const KanjiGameRankingViewController::Rows& rows, const std::shared_ptr<UserQuestionResultBase>& record)
{
    for (const auto& row : rows)
        if (row && SameRow(*row, *record))
            return row;
    return record;
}

} // namespace

std::u16string KanjiGameRankingViewController::GameTitle(Type type)
{
    return GameStrings::KanjiGameTypeGameString(type);
}

int KanjiGameRankingViewController::DropdownIndexOf(Type type)
{
    const auto found = std::find(DropdownOrder.begin(), DropdownOrder.end(), type);
    return found == DropdownOrder.end() ? -1 : static_cast<int>(found - DropdownOrder.begin());
}

KanjiGameRankingViewController::Rows KanjiGameRankingViewController::RankingRows(Type type)
{
    switch (type) {
    case Type::CrossKanjiQuiz: return RowsOf(Ranking<CrossKanjiGameRankings>().SelectAllOrderByDescendingPoint());
    case Type::MismatchKanjiQuiz: return RowsOf(Ranking<MismatchKanjiGameRankings>().SelectAllOrderByDescendingPoint());
    case Type::FourCharacterIdiomKanji:
        return RowsOf(Ranking<FourCharacterIdiomKanjiQuestionRankings>().SelectAllOrderByDescendingPoint());
    case Type::FourCharacterIdiomWrite:
        return RowsOf(Ranking<FourCharacterIdiomWriteQuestionRankings>().SelectAllOrderByDescendingPoint());
    case Type::ThreeCharacterIdiomWrite:
        return RowsOf(Ranking<ThreeCharacterIdiomWriteQuestionRankings>().SelectAllOrderByDescendingPoint());
    case Type::BushuKanjiWrite: return RowsOf(Ranking<BushuKanjiWriteQuestionRankings>().SelectAllOrderByDescendingPoint());
    // The tour keeps its rows by category, and the ranking lists the Charange one.
    case Type::AroundJapan: return RowsOf(Service().LoadAroundJapan(Enums::AroundJapanCategory::Charange, false));
    default: return RowsOf(Service().LoadRankingBase(type, false));
    }
}

void KanjiGameRankingViewController::Initialize(Type type, bool isBrowse)
{
    kanjiGameType = type;
    isRankingBrowseMode = isBrowse;
    if (topbarLeftButton)
        topbarLeftButton->SetActive(isBrowse);
    if (topbarRightButton)
        topbarRightButton->SetActive(!isBrowse);
    if (informationBarController)
        informationBarController->Initialize(type);
    listController->ClickButtonHandler = [this](ScoreRankingCellController& cell) { OpenNameEntryWindow(cell); };
    listController->Initialize();
    rankingGameTitleUpdate();
    // When browsing, the condition stops before PopLoad, so the entry flag is neither read nor
    // used and no row is marked as new.
    const bool isRankingEntry = !isBrowse &&
        ApplicationMemoryStorageManager::Instance().PopLoad<bool>(Keys::Common::IS_ENTRY_RANKING).GetOrElse(false);
    setGameTypeRankingData(type, isRankingEntry);
    InitializeKanjiGameTypeDropdown();
    // Arrows for a listed game with a dropdown entry; the title in place of a dropdown without options.
    const bool hasEntry = DropdownIndexOf(type) >= 0;
    SetEnableChangeCategory(isBrowse && hasEntry);
    // This has to follow InitializeKanjiGameTypeDropdown, which has just hidden the title and
    // shown the dropdown; run earlier, its effect would be overwritten.
    if (isBrowse && !(hasEntry && HasDropdownOptions()) && kanjiGameDropdown && kanjiGameTitle) {
        kanjiGameDropdown->gameObject().SetActive(false);
        kanjiGameTitle->gameObject().SetActive(true);
    }
}

void KanjiGameRankingViewController::Initialize(Type type, bool isBrowse, Enums::AroundJapanCategory category)
{
    // The category is stored before the shared set-up runs. It matters when a renamed tour row is
    // saved, since UpdateResultData passes it on.
    aroundJapanCategory = category;
    Initialize(type, isBrowse);
}

void KanjiGameRankingViewController::rankingGameTitleUpdate()
{
    if (kanjiGameTitle)
        kanjiGameTitle->SetText(GameTitle(kanjiGameType));
}

void KanjiGameRankingViewController::setGameTypeRankingData(Type type, bool isRankingUpdate)
{
    // A type outside the enum's games leaves the rows on screen as they are. isRankingUpdate is
    // true only on the first fill after a play that entered the ranking; each later switch of game
    // passes false.
    if (static_cast<int>(type) < 0 || type >= Type::Max)
        return;
    listController->SetRows(RankingRows(type), isRankingUpdate);
}

bool KanjiGameRankingViewController::HasDropdownOptions() const
{
    return kanjiGameDropdown && !kanjiGameDropdown->options().empty();
}

// After a play the dropdown is hidden and prevSceneType stays unset. When browsing it replaces the
// title, but gets options only if the previous scene was the sub-game menu.
void KanjiGameRankingViewController::InitializeKanjiGameTypeDropdown()
{
    if (!kanjiGameDropdown)
        return;
    if (!isRankingBrowseMode) {
        kanjiGameDropdown->gameObject().SetActive(false);
        return;
    }
    if (kanjiGameTitle)
        kanjiGameTitle->gameObject().SetActive(false);
    kanjiGameDropdown->gameObject().SetActive(true);
    // Cleared before the scene check, so that coming from another scene leaves the dropdown empty
    // and HasDropdownOptions tells Initialize to show the title instead.
    kanjiGameDropdown->ClearOptions();
    prevSceneType = SceneTransitionManager::Instance().PrevSceneType().GetOrException();
    if (*prevSceneType != Scene::KanjiGameTopMenu)
        return;
    std::vector<std::u16string> names;
    // Options are added in DropdownOrder's order; OnValueChangedKanjiGameTypeDropdown turns an
    // option number back into a game by the same index.
    for (const Type type : DropdownOrder)
        names.push_back(GameTitle(type));
    kanjiGameDropdown->AddOptions(names);
    // The dropdown names the game listed, so that the arrows and the list agree with it.
    if (const int entry = DropdownIndexOf(kanjiGameType); entry >= 0)
        kanjiGameDropdown->SetValueWithoutNotify(entry);
}

void KanjiGameRankingViewController::SetEnableChangeCategory(bool enable)
{
    for (const auto& button : changeCategoryButtons)
        if (button)
            button->gameObject().SetActive(enable);
}

void KanjiGameRankingViewController::OnValueChangedKanjiGameTypeDropdown(int value)
{
    // An unset prevSceneType compares unequal, so without the menu's options the value is ignored.
    // The current game is then simply listed again.
    if (prevSceneType == Scene::KanjiGameTopMenu && value >= 0 && value < static_cast<int>(DropdownOrder.size()))
        kanjiGameType = DropdownOrder[static_cast<std::size_t>(value)];
    rankingGameTitleUpdate();
    setGameTypeRankingData(kanjiGameType, false);
}

void KanjiGameRankingViewController::OnClickChangeGameTypeButton(bool isRight)
{
    const int entry = DropdownIndexOf(kanjiGameType);
    if (entry >= 0) {
        const int count = static_cast<int>(DropdownOrder.size());
        // Steps round the ring in either direction. With 19 games, left from entry 0 gives (0 +
        // 18) % 19 = 18 and right from entry 18 gives 19 % 19 = 0. Adding count - 1 instead of
        // subtracting 1 avoids a negative remainder, which would be no valid index.
        const int next = (entry + (isRight ? 1 : count - 1)) % count;
        kanjiGameType = DropdownOrder[static_cast<std::size_t>(next)];
        // Set without notifying, because the title and rows are updated below; the change handler
        // would load them a second time.
        if (HasDropdownOptions())
            kanjiGameDropdown->SetValueWithoutNotify(next);
    }
    rankingGameTitleUpdate();
    setGameTypeRankingData(kanjiGameType, false);
}

void KanjiGameRankingViewController::UpdateResultData(const std::shared_ptr<UserQuestionResultBase>& record)
{
    // Only the tour has categories; other games pass Charange as a filler value.
    const auto category =
        kanjiGameType == Type::AroundJapan ? aroundJapanCategory : Enums::AroundJapanCategory::Charange;
    Service().UpdateUserQuestionResultBase(kanjiGameType, record, category);
}

void KanjiGameRankingViewController::OpenNameEntryWindow(ScoreRankingCellController& cell)
{
    // A row without a record has nothing to rename, and a window already open keeps further taps
    // from stacking a second one over it.
    if (!cell.UserQuestionResultBase() || nameEntryWindow)
        return;
    auto* window = engine::Object::Instantiate<NameEntryWindowController>(nameEntryWindowTemplate, nameEntryPopupParent.get());
    nameEntryWindow = window;
    // The handler runs long after this call, so it holds a Ref it can test rather than the cell
    // reference; if the row is gone by then, the window closes without renaming.
    engine::Ref<ScoreRankingCellController> row(&cell);
    window->OnOkEvent.Add(*window, [this, window, row] {
        if (!row)
            return window->Close();
        // The rows shown were read while the screen loaded, into the file cache of the scene before;
        // the rename goes to the same row as this scene's cache holds it.
        std::shared_ptr<UserQuestionResultBase> record = CachedRow(RankingRows(kanjiGameType), row->UserQuestionResultBase());
        record->SetUserName(window->GetUserName());
        GameLog::Log(u"cellResultData.UserName={0}", record->UserName());
        // The row is given the cached record in place of its own, so that the screen and the saved
        // data share one object from here on.
        row->SetResultData(record);
        UpdateResultData(record);
        row->SetUserName(record->UserName());
        window->Close();
    });
    window->OnCancelEvent.Add(*window, [window] { window->Close(); });
    window->Initialize();
    window->SetUserName(cell.UserQuestionResultBase()->UserName());
}

} // namespace game
