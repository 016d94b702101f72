/*
 * Fills the menu list from the player's records and turns a tap into a game start. Initialize
 * collects the cells first, since both the click handlers and UpdateButton work on menuCells, and
 * then restores the scroll position. That position is kept in currentMenuScrollPositionY, which
 * scrolling updates, and goes to memory storage when a cell is tapped or the scene controller asks
 * for it. The totals panel is filled separately, when setTotalPlayRecordData hands over a record.
 */
#include "Controllers/KanjiSubGame/Menu/KanjiGameMenuController.h"

#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/KanjiSubGame/KanjiGameStarter.h"
#include "Controllers/KanjiSubGame/Menu/GameMenuListCellController.h"
#include "Controllers/KanjiSubGame/Menu/KanjiSubGameMenuStateController.h"
#include "Core/RectTransform.h"
#include "Data/File/User/UserAchievements2.h"
#include "Entities/User/KanjiGameTotalPlayRecord2.h"
#include "Entities/User/UserData2.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"
#include "Utility/NetworkCheckUtility.h"

namespace game {
namespace {
using Badge = KanjiGameMenuList::Badge;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }
} // namespace

void KanjiGameMenuController::Initialize()
{
    CollectCells();
    for (const auto& cell : menuCells)
        cell->OnClickButtonhandler = [this](GameMenuListCellController& clicked) { OnClickGameMenuListButton(clicked); };
    UpdateButton();
    // With nothing stored the list starts at 1.0, the same value the field begins with.
    currentMenuScrollPositionY = Memory().PopLoad<float>(Keys::KanjiGameCommon::MENU_SCROLL_POSITION).GetOrElse(1.0f);
    if (menuScrollRect) // the list scrolls vertically only
        menuScrollRect->SetVerticalNormalizedPosition(currentMenuScrollPositionY);
}

void KanjiGameMenuController::CollectCells()
{
    // Cleared first so that a second call doesn't list the cells twice; without a parent transform
    // the list stays empty.
    menuCells.clear();
    if (!menuParentTransform)
        return;
    ForAllChildComponents<GameMenuListCellController>(
        menuParentTransform->gameObject(), [this](GameMenuListCellController* cell) { menuCells.emplace_back(cell); });
}

void KanjiGameMenuController::UpdateButton()
{
    const auto totals = ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>()->LoadGameTotalRecord();
    const auto achievements = ApplicationComponentManager::Instance().Get<UserAchievements2>()->Get();
    const std::vector<KanjiGameMenuList::Cell> cells = KanjiGameMenuList::Cells(*totals, *achievements);
    // Cells and games are paired by index: the n-th cell found gets the n-th game. The loop stops
    // at the shorter list, so with 20 cells for 22 games the last two games have no cell, which
    // the log below reports; surplus cells are left as they are.
    for (std::size_t i = 0; i < cells.size() && i < menuCells.size(); ++i)
        FillCell(*menuCells[i], cells[i]);
    if (menuCells.size() < cells.size())
        GameLog::Log(u"[KanjiGameMenuController] only {0} cells for {1} games", static_cast<int>(menuCells.size()),
            static_cast<int>(cells.size()));
}

void KanjiGameMenuController::FillCell(GameMenuListCellController& cell, const KanjiGameMenuList::Cell& model)
{
    cell.SetKanjiGameType(model.type);
    cell.SetMenuText(model.name);
    // Every cell needs its button controller set before this runs, as the badge is drawn through
    // it.
    MenuButtonController& button = *cell.MenuButtonController();
    switch (model.badge) {
    case Badge::SubMenu: button.SetSubMenu(); break;
    case Badge::Crown: button.SetCrownIcon(); break;
    case Badge::Star: button.SetStarIcon(); break;
    case Badge::StageText: button.SetText(TextFormat::Format(u"S-{0}", model.highClearStageNo)); break;
    case Badge::Lock: button.SetLockIcon(); break;
    }
    // A locked game never gets the tag, even if it could not be started either: the lock already
    // covers it.
    cell.SetComing(model.badge != Badge::Lock && !KanjiGameStartTable::IsAvailable(model.type));
}

void KanjiGameMenuController::setTotalPlayRecordData(std::shared_ptr<KanjiGameTotalPlayRecord2> record)
{
    nfKanjiGameRecordData = std::move(record);
    gameRecordDispUpdate();
}

void KanjiGameMenuController::gameRecordDispUpdate()
{
    // Either half can be skipped: without a record or player data those texts keep what they
    // showed.
    if (nfKanjiGameRecordData) {
        textPlayCountRecord->SetText(KanjiGameMenuList::PlayCountText(nfKanjiGameRecordData->AllGamesPlayCount()));
        textPlayTimeRecord->SetText(KanjiGameMenuList::PlayTimeText(nfKanjiGameRecordData->AllGamesPlayTime()));
    }
    if (const auto player = UserDataManager::Instance().UserData()) {
        textGameCoins->SetText(KanjiGameMenuList::CoinsText(player->Coin()));
        textGameMiles->SetText(KanjiGameMenuList::MilesText(player->Mile()));
    }
}

void KanjiGameMenuController::SaveCurrentMenuScrollPosition()
{
    Memory().Save(Keys::KanjiGameCommon::MENU_SCROLL_POSITION, currentMenuScrollPositionY);
}

bool KanjiGameMenuController::NetworkAllows()
{
    if (NetworkCheckUtility::CheckNetworkAvailable())
        return true;
    if (parentController)
        parentController->MenuJumpNetworkDisableAction();
    else
        GameLog::Log(u"[KanjiGameMenuController] network refused; no scene controller for its popup");
    return false;
}

void KanjiGameMenuController::OnClickGameMenuListButton(GameMenuListCellController& cell)
{
    // Stored before the network check, so the position is in memory whether or not the game
    // starts.
    SaveCurrentMenuScrollPosition();
    if (!NetworkAllows())
        return;
    KanjiGameStarter::Start(*this, cell.KanjiGameType());
}

} // namespace game
