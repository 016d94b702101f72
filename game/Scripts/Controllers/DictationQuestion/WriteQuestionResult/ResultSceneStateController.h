#pragma once
// The result screen of every dictation test. On the first entry after a test it awards miles and
// coins, reports the game over, applies the automatic review marks and checks achievements; it shows
// the point with the degree or grade, for the total test the comment and the radar chart, and one
// row per asked question. Its next button enters the score into the ranking when it ranks in and
// goes on to the score ranking, or back to the review menu after a review test.
#include "Commons/Enums.h"
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"
#include "Managers/SceneTransitionManager.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class AdExchangeInterstitial;
class DictationQuestionCondition;
class ReadWriteQuestionService;
class ResultItemCellController;
class ResultItemListController;
class ResultTotalRaderChartController;
class UserReadQuestionResult;
class UserReviewReadQuestion;
class UserReviewWriteQuestion;
class UserTotalQuestionResult;
class UserWriteQuestionResult;

class ResultSceneStateController : public SceneStateController {
public:
    using Scenes = SceneTransitionManager::Scenes;

    engine::Ref<AdExchangeInterstitial> interstitial;
    engine::Ref<engine::Text> nextButtonText;
    engine::Ref<engine::GameObject> nextAdInfoObj;
    engine::Ref<engine::Text> resultPointText;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> mileText;
    engine::Ref<engine::Text> reviewCategoryText;
    engine::Ref<engine::Text> reviewResultText;
    std::vector<engine::Ref<engine::GameObject>> totalResultViews;
    engine::Ref<engine::Text> diagnoseText;
    engine::Ref<ResultTotalRaderChartController> raderChartController;
    engine::Ref<ResultItemListController> resultItemListController;

    void SetReviewData();
    void SetView();
    void CheckAchievement();
    void Leave();
    void ClickListCellHandler(ResultItemCellController& cell);
    void OnClickNextButton();
    void GotoNextScene(bool isAdditive);
    void LoadScene(Scenes::Type sceneType, bool isAdditive, SceneTransitionManager::TransitionType::Type type);
    // The level whose grade a write or read test shows: 10 counts as 9 after a watched answer.
    int GetReadWriteLastLevel() const;
    // Going to the background saves the play state for resume and the review lists; coming back
    // deletes the suspend file.
    void OnAppPause(bool pause) override;

    const std::shared_ptr<DictationQuestionCondition>& Condition() const { return condition; }
    const std::shared_ptr<UserReviewReadQuestion>& UserReviewRead() const { return userReviewRead; }
    const std::shared_ptr<UserReviewWriteQuestion>& UserReviewWrite() const { return userReviewWrite; }
    bool IsResume() const { return isResume; }
    bool IsReturnCheck() const { return isReturnCheck; }

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnEndLoading() override;

private:
    void AwardTest();
    void SetTotalView(int point);
    void SetReadWriteView(int point);
    void SetReviewView();
    bool IsReadWriteCategory() const;
    void EnterRanking();

    std::shared_ptr<ReadWriteQuestionService> rwQuestionService;
    std::shared_ptr<UserTotalQuestionResult> userTotalQuestionResult;
    std::shared_ptr<UserWriteQuestionResult> userWriteQuestionResult;
    std::shared_ptr<UserReadQuestionResult> userReadQuestionResult;
    std::shared_ptr<UserReviewReadQuestion> userReviewRead;
    std::shared_ptr<UserReviewWriteQuestion> userReviewWrite;
    std::shared_ptr<DictationQuestionCondition> condition;
    bool isResume = false;
    bool isReturnCheck = false;
    bool hasLeft = false; // the next button ended the test
};

} // namespace game
