#pragma once
// The result list of the sub-game result screen on a recycling list: one row per question, rows
// outside the data hidden. The scene builder creates the recycling list disabled; the screen
// enables it when it is ready.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Views/Scroll/IInfiniteScrollSetup.h"

#include <string>
#include <vector>

namespace game {

class InfiniteScroll;

class KanjiGameResultListController : public CustomBehaviour, public IInfiniteScrollSetup {
public:
    engine::Ref<InfiniteScroll> infiniteScroll;

    // The texts set the number of rows.
    void setResultTextList(const std::vector<std::u16string>& list);
    void setResultQuestionAnswerTypeList(const std::vector<int>& list) { questionAnswerTypeList = list; }
    void setResultTextIsRuby(bool value) { isRuby = value; }
    void setResultSpritePathList(const std::vector<std::string>& list) { questionSpritePathList = list; }
    void SetEnableInfiniteScroll(bool value);

    void OnPostSetupItems() override;
    void OnUpdateItem(int itemCount, engine::GameObject& item) override;

    int Max() const { return max; }

private:
    std::vector<std::u16string> questionTextList;
    std::vector<int> questionAnswerTypeList;
    bool isRuby = false;
    std::vector<std::string> questionSpritePathList;
    int max = 0;
};

} // namespace game
