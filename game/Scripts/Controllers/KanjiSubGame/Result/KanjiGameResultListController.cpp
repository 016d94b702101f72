/*
 * Feeds the question rows of a finished stage to a recycling scroll list. The texts fix the row
 * count, the setup callback hands that count to the scroll, and the scroll then asks for each item
 * by index, so the lists must be set before the setup runs.
 */
#include "Controllers/KanjiSubGame/Result/KanjiGameResultListController.h"

#include "Controllers/KanjiSubGame/Result/KanjiGameResultCellController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Views/Scroll/InfiniteScroll.h"

namespace game {

void KanjiGameResultListController::setResultTextList(const std::vector<std::u16string>& list)
{
    questionTextList = list;
    max = static_cast<int>(list.size());
}

void KanjiGameResultListController::SetEnableInfiniteScroll(bool value)
{
    if (infiniteScroll)
        infiniteScroll->SetEnabled(value);
}

void KanjiGameResultListController::OnPostSetupItems()
{
    if (!infiniteScroll)
        return;
    infiniteScroll->ShowRows(*this, *this, max);
}

void KanjiGameResultListController::OnUpdateItem(int itemCount, engine::GameObject& item)
{
    // With 10 texts, indexes 0 to 9 are shown, and -1 or 10 hides the item.
    if (itemCount < 0 || itemCount >= max) {
        item.SetActive(false);
        return;
    }
    item.SetActive(true);
    auto* cell = item.GetComponent<KanjiGameResultCellController>();
    if (!cell)
        return;
    const auto index = static_cast<std::size_t>(itemCount);
    cell->Initialize();
    // Marks may be fewer than texts: with 8 marks, rows 8 and 9 get -1.
    const int mark = index < questionAnswerTypeList.size() ? questionAnswerTypeList[index] : -1;
    cell->SetKanjiGameResultData(itemCount, questionTextList[index], mark, isRuby);
    if (index < questionSpritePathList.size())
        cell->SetDetailSpritePath(questionSpritePathList[index]);
}

} // namespace game
