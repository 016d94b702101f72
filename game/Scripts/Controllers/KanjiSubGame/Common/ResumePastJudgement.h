#pragma once
// Where a resumed sub-game goes on when its play state was saved in the middle of a judgement (while
// a right-answer display or an end-of-question wait ran). Such a question counts as answered: the
// resume finishes what the interrupted wait would have recorded and goes on to the next question, or
// to the result after the stage's last one. It is never shown again for answers, nor left stuck in
// its judged state. A play state saved while the question was open resumes on that question.
//
//   ResumePastJudgement::Resume(condition->currenState == State::JudgeView, inputLock, {
//       .reopenQuestion = [this] { ShowQuestion(condition->currentIndex); },
//       .finishQuestion = [this] { RecordAnswerIfMissing(); },
//       .nextQuestion = [this] { return NextSettingQuestion(); },
//   });
#include <functional>

namespace game {

class QuestionInputLock;

class ResumePastJudgement final {
public:
    ResumePastJudgement() = delete;

    enum class Step { ReopenQuestion, NextQuestion };

    struct Hooks {
        // The saved question was still open: show it again (the input opens after it).
        std::function<void()> reopenQuestion;
        // The saved question was judged: record what is not yet recorded of it (may be empty; it
        // must not record the answer twice).
        std::function<void()> finishQuestion;
        // Sets up the next question (and opens the input), or goes to the result after the last one.
        std::function<void()> nextQuestion;
    };

    // Runs the step for the saved state and returns it. A judged question keeps the input closed
    // until nextQuestion opens it.
    static Step Resume(bool savedWhileJudging, QuestionInputLock& inputLock, const Hooks& hooks);
};

} // namespace game
