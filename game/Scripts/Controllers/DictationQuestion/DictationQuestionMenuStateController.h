#pragma once
// Scene 4, the dictation menu: the player's totals and coins, the total, write and read tests, the
// review menu and the score ranking, and the offer to resume a suspended test.
#include "Commons/Enums.h"
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Slider;
class Text;
} // namespace engine

namespace game {

class ReadWriteQuestionService;
class SceneOperatingInstructionController;
class SimplePopupWindow;
class UserDictationQuestionStatus;

class DictationQuestionMenuStateController final : public SceneStateController {
public:
    // The read questions and then the write questions of a total test.
    static constexpr std::int32_t TotalQuestionMax = 8;

    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<engine::Text> diagnoseCountText;
    engine::Ref<engine::Text> rightAnswerPercentageText;
    engine::Ref<engine::Slider> rightAnswerPercentageSlider;
    engine::Ref<engine::Text> coinCountText;
    engine::Ref<engine::Button> reviewButton;

    // The right-answer rate as the menu shows it: a whole percentage, halves to the even integer.
    static std::u16string RateText(float rate);
    static std::u16string GetCategoryName(Enums::Category category);

    void CheckTransaction();
    void SetView();
    void OnClickTotalQuestionButton();
    void OnClickWriteQuestionButton();
    void OnClickReadQuestionButton();
    void OnClickReviewQuestionButton();
    void OnClickScoreButton();
    void OnClickReturnButton();
    void OpenNetworkCheckPopup();

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override { isTransactionChecked = false; }
    void OnEndLoading() override;

private:
    void SetInfoStatus();
    void SetReviewButton();
    // False (and the network popup) when the offline allowance has run out.
    bool NetworkAllows();

    std::shared_ptr<ReadWriteQuestionService> rwQuestionService;
    std::shared_ptr<UserDictationQuestionStatus> status;
    engine::Ref<SimplePopupWindow> networkCheckPopup;
    bool isTransactionChecked = false;
};

} // namespace game
