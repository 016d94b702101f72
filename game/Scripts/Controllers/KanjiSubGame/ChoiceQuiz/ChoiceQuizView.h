#pragma once
// The screen parts that the timed choice quizzes share, and what is drawn on them: the title, the
// question sentence with its readings and underline, the answer timer with its paid refill and the
// bonus popup, the watch-answer button, the choice buttons with their cross, and the judgement view
// with its circle and triangle. The quiz logic on top is ChoiceQuizUIController.
#include "Controllers/Commons/GameTimerGauge.h"
#include "Controllers/KanjiSubGame/Common/QuestionInputLock.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/List.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class GameBonusScoreController;
class SelectionButtonController;
class UnderLineController;
class ruby_text;

class ChoiceQuizView : public CustomBehaviour {
public:
    enum class Mark { None, Maru, Sankaku };

    static constexpr float JudgeSeconds = 1.0f;

    // ---- layout
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> questionText;
    engine::Ref<ruby_text> ruby;
    engine::Ref<UnderLineController> questionUnderLine;
    engine::Ref<engine::Button> watchAnswerButton;
    engine::Ref<engine::Text> watchAnswerButtonText;
    GameTimerGauge answerTimerScript;
    engine::Ref<engine::Button> timerResetButton;
    engine::Ref<engine::Text> timerButtonCoinText;
    engine::Ref<GameBonusScoreController> bonsuScoreScript;
    engine::Ref<engine::RectTransform> timerGaugeBgRectTransform;
    std::vector<engine::Ref<engine::Button>> choiceButtons;
    std::vector<engine::Ref<SelectionButtonController>> selectionButtonScripts;
    engine::Ref<engine::GameObject> rightAnswerViewObj;
    engine::Ref<engine::GameObject> maruImageObject;
    engine::Ref<engine::GameObject> sankakuImageObject;

    // Every input that can score passes it: choices, the watch-answer button, the refill.
    QuestionInputLock inputLock;

    int choiceNum() const { return static_cast<int>(choiceButtons.size()); }

    // ---- drawing
    // The question text; the readings are rebuilt, placed as if colour tags were absent.
    void ShowSentence(const std::u16string& sentence);
    void UnderlineTarget(const std::u16string& target);
    // Button i shows caption i; buttons without a caption are hidden. Every shown button is enabled.
    void SetChoiceCaptions(const List<std::u16string>& captions);
    void UpdateChoicesButtonDisable(const List<std::int32_t>& disabled);
    void SetActiveChoiceButtonBatsu(int index, bool visible);
    void ShowJudgement(bool visible, Mark mark = Mark::None);
    // A right answer: the circle (the triangle after help) with its sound, and the bonus when above 0.
    void ShowRightJudgement(bool withHelp, int bonus);
    void SetWatchAnswerCaption(bool watched);
    // The refill button's usability and its cost, in red when it cannot be bought.
    void SetTimerButton(bool usable);
    void ShowBonus(int points);
    void PlaySE(const std::string& name);
    // The player holds at least the cost.
    static bool CanAfford(int cost);
};

} // namespace game
