// The decided-question lock and the resume past a judgement: a question is judged once, gated
// handlers do nothing until the next question opens, a pending automatic recognition is cancelled, and
// a play state saved during a judgement resumes on the next question instead of the judged one.
#include "Controllers/KanjiSubGame/Common/QuestionInputLock.h"
#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"
#include "Core/GameObject.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// The lock starts closed, Open admits handlers, and the first Decide closes it again until the
// next Open.
TEST(QuestionInputLockTest, AQuestionIsJudgedOnceUntilTheNextOneOpens)
{
    QuestionInputLock lock;
    int scored = 0;
    std::u16string lastStroke;
    // The wrapped handler runs only while the lock is open, and Decide returns true only for the
    // first judgement of a question.
    const auto tap = lock.WhileOpen([&] {
        if (lock.Decide())
            ++scored;
    });
    const auto stroke = lock.WhileOpen([&](const std::u16string& candidates) { lastStroke = candidates; });

    tap();
    EXPECT_EQ(scored, 0) << "closed before the first question";
    lock.Open();
    // The stroke and the first tap get through, making the score 1. The second tap and the second
    // stroke come after the judgement and are dropped, so the last stroke stays as it was.
    stroke(u"漢");
    tap();
    tap();
    stroke(u"字");
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(lastStroke, u"漢");
    EXPECT_FALSE(lock.Decide()) << "a second judgement of the same question";
    lock.Open();
    tap();
    EXPECT_EQ(scored, 2);
}

TEST(QuestionInputLockTest, AJudgementCancelsThePadsPendingRecognition)
{
    GameWorld world;
    world.BootToTitle();
    auto* pad = engine::GameObject::Create("Pad")->AddComponent<FreeHand>();
    QuestionInputLock lock;
    // The lock has to know the pad before the judgement, since Decide itself is what stops the
    // recognition running on it.
    lock.AttachPad(pad);
    lock.Open();
    pad->StartRecognize();
    ASSERT_TRUE(pad->IsRunningRecognize());
    ASSERT_TRUE(lock.Decide());
    EXPECT_FALSE(pad->IsRunningRecognize());
}

TEST(QuestionInputLockTest, ResumePastAJudgementGoesOnToTheNextQuestion)
{
    struct Case {
        bool savedWhileJudging;
        ResumePastJudgement::Step step;
        std::vector<std::string> calls;
        bool openAfter;
    };
    // Saved while a question was open, that question is reopened. Saved during a judgement, the
    // question is finished first and then the next one is asked for, in that order.
    const Case cases[] {
        {false, ResumePastJudgement::Step::ReopenQuestion, {"reopen"}, true},
        {true, ResumePastJudgement::Step::NextQuestion, {"finish", "next"}, false},
    };
    for (const Case& c : cases) {
        QuestionInputLock lock;
        lock.Open();
        std::vector<std::string> calls;
        // Starts as true so that the check below also fails when the finish step never runs.
        bool openWhileFinishing = true;
        const ResumePastJudgement::Step step = ResumePastJudgement::Resume(c.savedWhileJudging, lock,
            {.reopenQuestion = [&] { calls.push_back("reopen"); },
                .finishQuestion =
                    [&] {
                        calls.push_back("finish");
                        openWhileFinishing = !lock.IsDecided();
                    },
                .nextQuestion = [&] { calls.push_back("next"); }});
        EXPECT_EQ(step, c.step);
        EXPECT_EQ(calls, c.calls);
        // The next-question callback here only records its call, so the lock stays closed. In use,
        // that callback has to open it.
        EXPECT_EQ(!lock.IsDecided(), c.openAfter) << "the next question opens the input itself";
        if (c.savedWhileJudging) {
            EXPECT_FALSE(openWhileFinishing) << "no answer is taken while the judged question is finished";
        }
    }
}

} // namespace
} // namespace game::test
