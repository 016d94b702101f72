#pragma once
// The layout that the timed choice quizzes share, built top to bottom on a quiz's screen: the title bar
// with the finish button, the sentence panel with readings and underline (below an optional picture),
// the answer timer with the refill button and the bonus popup, the watch-answer button, the choice
// buttons, and the judgement view over the question. Taps that can score are wired through the
// screen's input lock.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class ChoiceQuizView;

class ChoiceQuizScene final {
public:
    static constexpr int ChoiceCount = 4;
    static constexpr float ScreenWidth = 640;
    static constexpr float HeaderHeight = 96;

    struct Layout {
        float sentenceTop = 120;
        float sentenceHeight = 320;
        int sentenceFontSize = 40;
        float gaugeTop = 470;
        float choiceHeight = 96;
        float choicePitch = 112;
        int choiceFontSize = 34;
        int choiceCount = ChoiceCount;
        // The buttons fill the rows left to right.
        int choiceColumns = 1;
        // Each button has a smaller info line under its caption (hidden at first).
        bool choiceInfo = false;
    };

    struct Actions {
        std::function<void(int)> choice;
        std::function<void()> watchAnswer;
        std::function<void()> timerRefill;
        std::function<void()> finish;
    };

    // A choice button's place (x from the centre, top pixels down), caption size and info line.
    struct ChoiceBox {
        float x = 0;
        float top = 0;
        float width = 560;
        float height = 96;
        int fontSize = 34;
        bool info = false;
    };

    // A child anchored at the top centre of its parent, top pixels down.
    static engine::GameObject& TopRow(engine::GameObject& parent, std::string name, float top, float width, float height);
    // The parts one by one, for a screen that lays out its own question and choices: the title bar,
    // the timer row with the refill and the watch-answer button below it, and the judgement view over
    // the sentence's extent.
    static void BuildHeader(engine::GameObject& content, ChoiceQuizView& screen, const Actions& actions);
    static void BuildTimerRow(
        engine::GameObject& content, ChoiceQuizView& screen, const Layout& layout, const Actions& actions);
    static void BuildRightAnswerView(engine::GameObject& content, ChoiceQuizView& screen, const Layout& layout);
    // The pieces with explicit places, for screens with a layout of their own: the title bar with the
    // finish button (the bar returned for more buttons); the answer timer with its refill button and
    // the bonus popup; one choice button (its tap through the input lock); the judgement view from the
    // title bar down to bottom.
    static engine::GameObject& Header(
        engine::GameObject& content, ChoiceQuizView& screen, const std::function<void()>& finish);
    static void TimerRow(
        engine::GameObject& content, ChoiceQuizView& screen, float top, const std::function<void()>& refill);
    static void ChoiceButton(engine::GameObject& parent, ChoiceQuizView& screen, int index, const ChoiceBox& box,
        const std::function<void(int)>& choice);
    static void JudgementView(engine::GameObject& content, ChoiceQuizView& screen, float bottom);
    // Builds the shared parts on content and sets the screen's references to them.
    static void Build(engine::GameObject& content, ChoiceQuizView& screen, const Layout& layout, const Actions& actions);
    // Only the title bar and the timer rows (gauge, refill, watch-answer button), the timer at gaugeTop,
    // for a screen that lays out its own question below them.
    static void BuildHeaderAndTimer(
        engine::GameObject& content, ChoiceQuizView& screen, float gaugeTop, const Actions& actions);
    // The height of the two timer rows with the gap between them.
    static constexpr float TimerRowsHeight = 2 * 64 + 12;
};

} // namespace game
