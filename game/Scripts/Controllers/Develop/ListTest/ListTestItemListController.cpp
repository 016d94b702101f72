/*
 * Keeps the numbers in dataList and answers the base list's requests to fill a cell, swap two
 * entries or remove one. A cell's index is also its position in dataList, so the two must be kept
 * in step.
 */
#include "Controllers/Develop/ListTest/ListTestItemListController.h"

#include "Controllers/Develop/ListTest/ListTestItemCellController.h"
#include "Core/GameObject.h"

#include <utility>

namespace game {

void ListTestItemListController::Initialize(List<int> list)
{
    GameLog::Log(u"Initialize:{0}", list.Count());
    dataList = std::move(list);
    // Counted from dataList because list has just been moved from, and set before the base
    // Initialize runs.
    max = dataList.Count();
    DragDropListController::Initialize();
}

DragDropListCellController* ListTestItemListController::SetCellData(int itemNo, engine::GameObject& item)
{
    auto* cell = item.GetComponentInChildren<ListTestItemCellController>(true);
    if (!cell)
        return nullptr;
    cell->Initialize();
    cell->SetData(itemNo, dataList[itemNo]);
    return cell;
}

void ListTestItemListController::ExchangeListData(int dragCellIndex, int targetCellIndex)
{
    if (dragCellIndex < 0 || targetCellIndex < 0 || dragCellIndex >= dataList.Count() ||
        targetCellIndex >= dataList.Count())
        return;
    const int dragged = dataList[dragCellIndex];
    dataList.Set(dragCellIndex, dataList[targetCellIndex]);
    dataList.Set(targetCellIndex, dragged);
}

int ListTestItemListController::DeleteData(DragDropListCellController& cell)
{
    if (cell.Index() >= 0 && cell.Index() < dataList.Count())
        dataList.RemoveAt(cell.Index());
    // The count left is returned even when the index was out of range and nothing was removed.
    return dataList.Count();
}

} // namespace game
