#pragma once
// The score ranking's view: the category shown (total, write or read test) with its five rows, the
// category switch, the return and finish buttons, and the rename window over the newest row.
#include "Commons/Enums.h"
#include "Controllers/DictationQuestion/NameEntry/NameEntryWindowController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingListController.h"
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Framework/CustomBehaviour.h"

#include <vector>

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class ScoreRankingUIController : public CustomBehaviour {
public:
    engine::Ref<ScoreRankingListController> listController;
    engine::Ref<engine::Button> returnButton;
    engine::Ref<engine::Button> finishButton;
    // Left, then right.
    std::vector<engine::Ref<engine::Button>> changeCategoryButtons;
    engine::Ref<engine::Text> categoryText;
    engine::Template nameEntryWindowPrefab;
    engine::Ref<engine::RectTransform> nameEntryPopupParent;

    void Initialize();
    void SetCategory(Enums::Category category, bool isRankingEntry);
    // Right: total, write, read, total; left the other way. Shown without entry.
    void OnClickChangeCategoryButton(bool isRight);
    void SetEnableChangeCategory(bool enable);
    void SetActiveReturnButton(bool active);
    void SetActiveFinishButton(bool active);
    void UpdateResultData(const std::shared_ptr<UserQuestionResultBase>& record);

    Enums::Category CurrentCategory() const { return currentCategory; }
    NameEntryWindowController* NameEntryWindow() const { return nameEntryWindow.get(); }

private:
    void OpenNameEntryWindow(ScoreRankingCellController& cell);

    bool isEnableChangeCategory = false;
    Enums::Category currentCategory = Enums::Category::TotalQuestion;
    engine::Ref<NameEntryWindowController> nameEntryWindow;
};

} // namespace game
