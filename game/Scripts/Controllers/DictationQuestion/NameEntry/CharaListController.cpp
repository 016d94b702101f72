/*
 * Turns a recognition result into a row of cells and tracks which one is selected. Initialize
 * rebuilds the row, MoveNextSelectedCell moves the tint and the index together, and
 * MoveContentPosition then scrolls to the selection. While cells exist, currentIndex lies within
 * cellList; without cells it is 0 and the info text is shown.
 */
#include "Controllers/DictationQuestion/NameEntry/CharaListController.h"

#include "Core/GameObject.h"
#include "Framework/GameLog.h"
#include "Text/TextElements.h"
#include "UI/Text.h"

namespace game {

void CharaListController::Initialize(std::u16string_view values)
{
    // The old cells go first, because the size of cellList serves below as the index of the next
    // cell.
    DestroyCells();
    listRectTran = listParent;
    if (values.empty()) {
        SetInfoShown(true);
        return;
    }
    SetInfoShown(false);
    // Splitting by text element keeps a surrogate pair together, so a character of two char16_t
    // units gets one cell.
    for (std::u16string_view element : engine::TextElements::Split(values)) {
        auto* cell = engine::Object::Instantiate<CharaCellController>(cellBase, listParent.get());
        engine::RectTransform& rect = cell->transform();
        // The width is measured once, on the first cell before its anchors change, and spaces the
        // whole row.
        if (cellList.empty())
            cellRect = rect.rect();
        rect.SetAnchorMin({0, 0.5f});
        rect.SetAnchorMax({0, 0.5f});
        rect.SetPivot({0, 0.5f});
        // With anchor and pivot at the left edge, a width of 100 puts the cells at x = 0, 100,
        // 200.
        rect.SetAnchoredPosition({cellRect.width * static_cast<float>(cellList.size()), 0});
        cell->Initialize(std::u16string(element));
        cell->ClickEventHandler = [this](const std::u16string& value) { OnClickCellButton(value); };
        cellList.emplace_back(cell);
    }
    currentIndex = 0;
    cellList.front()->SetButtonNormalColor(currentButtonColor);
    MoveContentPosition();
}

void CharaListController::ClearList()
{
    DestroyCells();
    SetInfoShown(true);
}

void CharaListController::MoveNextSelectedCell()
{
    if (cellList.empty())
        return;
    if (cellList[currentIndex])
        cellList[currentIndex]->SetButtonNormalColor(engine::Color::white());
    // Wraps after the last cell: three cells give 0, 1, 2, 0.
    currentIndex = currentIndex + 1 < static_cast<int>(cellList.size()) ? currentIndex + 1 : 0;
    if (cellList[currentIndex])
        cellList[currentIndex]->SetButtonNormalColor(currentButtonColor);
    MoveContentPosition();
}

std::u16string CharaListController::GetCurrentSelectChara() const
{
    // Without cells currentIndex is 0 and so is the size, so this returns an empty text.
    if (currentIndex >= static_cast<int>(cellList.size()) || !cellList[currentIndex])
        return u"";
    return cellList[currentIndex]->Value();
}

void CharaListController::DestroyCells()
{
    for (const auto& cell : cellList)
        if (cell)
            engine::Object::Destroy(cell->gameObject());
    cellList.clear();
    currentIndex = 0;
}

void CharaListController::SetInfoShown(bool shown)
{
    if (infoText)
        infoText->gameObject().SetActive(shown);
}

// Keeps the selected cell in view: at the right edge of the visible area once it would pass it,
// else the list starts at its left edge.
void CharaListController::MoveContentPosition()
{
    if (!listRectTran || !viewPortRectTran)
        return;
    const float cellWidth = cellRect.width;
    const float position = cellWidth * static_cast<float>(currentIndex);
    const float visible = viewPortRectTran->rect().width;
    GameLog::Log(u"[CharaListController] cell width={0} position={1} visible={2}", cellWidth, position, visible);
    const engine::Vector2 at = listRectTran->anchoredPosition();
    // With cells 100 wide and 250 visible, index 1 ends at 200 and x stays 0. Index 2 ends at 300,
    // so x = 250 - 200 - 100 = -50, which puts its right edge at the edge of the view.
    const float x = visible < position + cellWidth ? visible - position - cellWidth : 0;
    listRectTran->SetAnchoredPosition({x, at.y});
}

} // namespace game
