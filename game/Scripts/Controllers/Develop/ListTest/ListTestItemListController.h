/*
 * Holds the numbers by value and overrides three hooks of the base list: filling a cell, swapping
 * two entries, and deleting one, which returns the count left.
 */
#pragma once
// The list test's numbers on the drag-and-drop list.
#include "Framework/List.h"
#include "Views/DragDrop/DragDropListController.h"

namespace game {

class ListTestItemListController final : public DragDropListController {
public:
    void Initialize(List<int> list);
    const List<int>& DataList() const { return dataList; }

protected:
    DragDropListCellController* SetCellData(int itemNo, engine::GameObject& item) override;
    void ExchangeListData(int dragCellIndex, int targetCellIndex) override;
    int DeleteData(DragDropListCellController& cell) override;

private:
    List<int> dataList;
};

} // namespace game
