#pragma once
// The list of the sub-game menu: the 22 cells (open games first, in menu order, then the locked
// ones), each open game's badge, the totals panel, the remembered scroll position, and the click
// that starts a game through its start-table entry.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Math/Vector2.h"
#include "Models/KanjiSubGame/Menu/KanjiGameMenuList.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

namespace game {

class GameMenuListCellController;
class KanjiGameTotalPlayRecord2;
class KanjiSubGameMenuStateController;

class KanjiGameMenuController : public CustomBehaviour {
public:
    using Type = Enums::KanjiGameType;

    engine::Ref<KanjiSubGameMenuStateController> parentController;
    engine::Ref<engine::Text> textPlayCountRecord;
    engine::Ref<engine::Text> textPlayTimeRecord;
    engine::Ref<engine::Text> textGameCoins;
    engine::Ref<engine::Text> textGameMiles;
    engine::Ref<engine::RectTransform> menuParentTransform;
    std::vector<engine::Ref<GameMenuListCellController>> menuCells;
    std::shared_ptr<KanjiGameTotalPlayRecord2> nfKanjiGameRecordData;
    engine::Ref<engine::ScrollRect> menuScrollRect;
    float currentMenuScrollPositionY = 1;
    const std::array<Type, KanjiGameMenuList::GameCount>& kanjiGameTypeList = KanjiGameMenuList::kanjiGameTypeList();

    // Collects the cells, fills them and restores the scroll position stored by the last visit.
    void Initialize();
    void UpdateButton();
    void setTotalPlayRecordData(std::shared_ptr<KanjiGameTotalPlayRecord2> record);
    void gameRecordDispUpdate();
    void OnClickGameMenuListButton(GameMenuListCellController& cell);
    void SaveCurrentMenuScrollPosition();
    void MenuScrollOnValueChanged(engine::Vector2 position) { currentMenuScrollPositionY = position.y; }

private:
    void CollectCells();
    void FillCell(GameMenuListCellController& cell, const KanjiGameMenuList::Cell& model);
    // The network allowance; a refusal opens the scene's network popup and starts nothing, also when
    // the list has no scene controller to open it.
    bool NetworkAllows();
};

} // namespace game
