/*
 * Turns the saved state into one of two hook sequences and sets the input lock to match, skipping
 * empty hooks.
 */
#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"

#include "Controllers/KanjiSubGame/Common/QuestionInputLock.h"
#include "Framework/GameLog.h"

namespace game {

ResumePastJudgement::Step ResumePastJudgement::Resume(
    bool savedWhileJudging, QuestionInputLock& inputLock, const Hooks& hooks)
{
    if (!savedWhileJudging) {
        if (hooks.reopenQuestion)
            hooks.reopenQuestion();
        // Opens the input even when the hook is empty or did not open it itself.
        inputLock.Open();
        return Step::ReopenQuestion;
    }
    GameLog::Log(u"[ResumePastJudgement] saved during a judgement: on to the next question");
    (void)inputLock.Decide();
    // Must precede nextQuestion, which moves on from the judged question.
    if (hooks.finishQuestion)
        hooks.finishQuestion();
    if (hooks.nextQuestion)
        hooks.nextQuestion();
    return Step::NextQuestion;
}

} // namespace game
