/*
 * Shows a menu of practice blocks by combining a row widget with the list that feeds it. The
 * list's owner hands over the score records and the tab, then calls MenuListDataSetup, which
 * copies that tab's play counts and scores into two parallel lists. Rows read those lists when the
 * scroll view asks for an item, or when MenuListCellUpdate redraws them after a tab change. A tap
 * travels back through the callback that the list puts on the row.
 */
#pragma once
// The practice blocks of an idiom writing menu on a recycling list: one row per block, titled
// "四字熟語 - n" (or "三字熟語 - n"), its button showing the block's best score at the chosen tab, or a
// star while the block was never played there.
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/List.h"
#include "Framework/TextFormat.h"
#include "Models/KanjiSubGame/FourCharacterIdiomWrite/FourCharacterIdiomWriteScoreRecordData.h"
#include "UI/Text.h"
#include "Views/Scroll/IInfiniteScrollSetup.h"
#include "Views/Scroll/InfiniteScroll.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class IdiomWriteMenuCellController final : public CustomBehaviour {
public:
    engine::Ref<engine::Text> menuTitleText;
    engine::Ref<MenuButtonController> buttonController;
    // The list does not set this, so the cell must have it before its title is written.
    std::u16string blockName;
    std::function<void(IdiomWriteMenuCellController&)> onClick;

    int SubMenuIndex() const { return subMenuIndex; }
    // The index is zero-based and the label one-based: index 0 reads "四字熟語 - 1". It is stored even
    // without a title text, because the score lookup and the tap handler depend on it.
    void SetMenuTitleUpdate(int menuIndex)
    {
        subMenuIndex = menuIndex;
        if (menuTitleText)
            menuTitleText->SetText(TextFormat::Format(u"{0} - {1}", blockName, menuIndex + 1));
    }
    void SetMenuButtonDefault()
    {
        if (buttonController)
            buttonController->SetStarIcon();
    }
    void SetMenuButtonScore(int score)
    {
        if (buttonController)
            buttonController->SetNumber(score);
    }
    void OnClickButton()
    {
        if (onClick)
            onClick(*this);
    }

private:
    int subMenuIndex = 0;
};

class IdiomWriteMenuListController final : public CustomBehaviour, public IInfiniteScrollSetup {
public:
    engine::Ref<InfiniteScroll> infiniteScroll;
    // Number of blocks; item indices from 0 to max - 1 are shown and others hidden.
    int max = 0;
    // Handed to every row as it is shown.
    std::function<void(IdiomWriteMenuCellController&)> onClickCell;

    int TabLevelIndex() const { return tabLevelIndex; }
    void SetTabLevelIndex(int value) { tabLevelIndex = value; }
    // Takes the records of either game. New data reaches the rows after MenuListDataSetup and a
    // redraw, not from this call.
    void SetScoreRecordData(std::shared_ptr<FourCharacterIdiomWriteScoreRecordData> recordData)
    {
        blockScoreRecordData = std::move(recordData);
    }
    // Takes effect in OnPostSetupItems, so it has to be set before the scroll view sets up its
    // items.
    void SetStartScrollPosition(float position) { startScrollPosition = position; }
    void SetEnableInfiniteScroll(bool value)
    {
        if (infiniteScroll)
            infiniteScroll->SetEnabled(value);
    }
    float GetCurrentScrollPosition() const { return infiniteScroll ? infiniteScroll->GetCurrentScrollPosition() : 0; }

    // The per-block numbers of the tab shown.
    void MenuListDataSetup()
    {
        // Cleared before the null check, so missing records leave both lists empty and the rows
        // fall back to stars instead of keeping another tab's scores.
        playCountRecordList.Clear();
        scoreValueRecordList.Clear();
        if (!blockScoreRecordData)
            return;
        // Both lists grow together, which keeps index i pointing at the same block in each.
        for (const auto& block : blockScoreRecordData->GetRecordDataAtLevelIndex(tabLevelIndex)) {
            playCountRecordList.Add(block->PlayCount());
            scoreValueRecordList.Add(block->ScoreValue());
        }
    }
    // Redraws the buttons of the rows on screen.
    void MenuListCellUpdate()
    {
        if (!infiniteScroll)
            return;
        // Recycled items may be null or lack the cell component; both are skipped. Titles stay as
        // they are, since a tab change alters the scores and not the block numbers.
        for (const auto& item : infiniteScroll->ItemList())
            if (item)
                if (auto* cell = item->GetComponent<IdiomWriteMenuCellController>())
                    ShowScore(*cell);
    }

    void OnPostSetupItems() override
    {
        if (!infiniteScroll)
            return;
        infiniteScroll->ShowRows(*this, *this, max);
        infiniteScroll->SetStartScrollPosition(startScrollPosition);
    }
    void OnUpdateItem(int itemCount, engine::GameObject& item) override
    {
        // An index outside the blocks hides the item. Because items are reused, the valid path
        // below has to switch it on again.
        if (itemCount < 0 || itemCount >= max) {
            item.SetActive(false);
            return;
        }
        item.SetActive(true);
        auto* cell = item.GetComponent<IdiomWriteMenuCellController>();
        if (!cell)
            return;
        cell->onClick = onClickCell;
        // Must precede ShowScore, which looks the score up by the index stored here; the other way
        // round, a recycled row would show its former block's score.
        cell->SetMenuTitleUpdate(itemCount);
        ShowScore(*cell);
    }

private:
    void ShowScore(IdiomWriteMenuCellController& cell) const
    {
        const int i = cell.SubMenuIndex();
        // The bounds test comes first and guards the list access. With play counts {2, 0} and
        // scores {80, 0}, row 0 shows 80, while row 1 and any row past the end show the star.
        if (i < 0 || i >= playCountRecordList.Count() || playCountRecordList[i] <= 0)
            cell.SetMenuButtonDefault();
        else
            cell.SetMenuButtonScore(scoreValueRecordList[i]);
    }

    int tabLevelIndex = 0;
    std::shared_ptr<FourCharacterIdiomWriteScoreRecordData> blockScoreRecordData;
    List<int> playCountRecordList;
    List<int> scoreValueRecordList;
    float startScrollPosition = 0;
};

} // namespace game
