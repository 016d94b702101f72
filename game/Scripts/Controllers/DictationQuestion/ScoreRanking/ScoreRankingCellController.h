#pragma once
// One row of a top-five ranking: rank icon and text, name, point, degree and finish time, a blink
// for the newest row and a button that reports taps on the row.
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingIconController.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/DateTime.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"
#include "Views/Blink/TextBlinkColors.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class ScoreRankingCellController : public CustomBehaviour {
public:
    std::function<void(ScoreRankingCellController&)> ClickButtonHandler;
    engine::Ref<ScoreRankingIconController> rankIcon;
    engine::Ref<engine::Text> rankingText;
    engine::Ref<engine::Text> userNameText;
    engine::Ref<engine::Text> pointText;
    engine::Ref<engine::Text> degreeText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<TextBlinkColors> textBlinkColors;
    engine::Ref<engine::Button> button;

    // An empty row of this rank (0-based): icon and rank text only, not tappable.
    void Initialize(int index);
    void SetPoint(int point);
    void SetPointText(const std::u16string& text);
    void SetUserName(const std::u16string& name);
    void SetDegree(const std::u16string& degree);
    void SetRecordTime(const DateTime& time);
    void SetResultData(std::shared_ptr<game::UserQuestionResultBase> record) { resultBase = std::move(record); }
    void SetBlink(bool isBlink);
    void SetButtonInteractable(bool interactable);
    void OnClickButton();

    int Index() const { return index; }
    const std::shared_ptr<game::UserQuestionResultBase>& UserQuestionResultBase() const { return resultBase; }

protected:
    void OnDestroy() override { ClickButtonHandler = nullptr; }

private:
    static void Show(const engine::Ref<engine::Text>& text, const std::u16string& value);

    int index = 0;
    std::shared_ptr<game::UserQuestionResultBase> resultBase;
};

} // namespace game
