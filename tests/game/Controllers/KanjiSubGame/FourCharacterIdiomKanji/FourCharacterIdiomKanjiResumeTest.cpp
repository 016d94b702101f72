// Suspending the idiom fill-in game and resuming it from the sub-game menu: an open question comes
// back as it was left (placed characters, narrowed or shown choices, the stopped timer of a shown
// answer); a question saved while its judgement ran resumes past it, scored once.
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/KanjiSubGame/FourCharacterIdiomKanjiQuestionTransactionService.h"
#include "game/Controllers/KanjiSubGame/FourCharacterIdiomKanji/IdiomFillPlay.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using AnswerType = FourCharacterIdiomKanjiResultQuestionData::ANSWER_TYPE;
using Phase = FourKanjiQuestionAnswerPhase;
using Status = FourKanjiAnswerStatus;

// Which choices a player sees and can tap.
struct ChoiceLook {
    std::vector<bool> shown;
    std::vector<bool> enabled;
    bool operator==(const ChoiceLook&) const = default;
};

// Takes a snapshot of the choices by index, to be compared before and after a resume. The
// comparison covers order and count as well, so the same characters in other places would not be
// equal.
ChoiceLook Look(IdiomFillPlay& play)
{
    ChoiceLook look;
    for (int i = 0; i < play.State().AnswerSelectionNum(); ++i) {
        look.shown.push_back(play.Choices().IsShown(i));
        look.enabled.push_back(play.Choices().IsEnabled(i));
    }
    return look;
}

TEST(FourCharacterIdiomKanjiResumeTest, QuestionResumedWithTwoBlanksFilledShowsThemFilled)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.StartAtStage(29)); // four blanks, ten choices
    // The checks below address blanks 0 to 3, so the idiom must have all four.
    ASSERT_EQ(play.State().GetQuestionAnswerInfoDataList().Count(), 4);
    const std::u16string idiom = play.State().QuestionString();
    // Right() is asked again for the second tap, since the character wanted next changes once the
    // first is placed.
    play.Tap(play.Right());
    play.Tap(play.Right());
    const ChoiceLook before = Look(play);
    // Uses up some time, so that a timer starting again from zero after the resume would fall
    // below the noted value.
    play.game.world.Run(3);
    const float used = play.Game().answerTimerScript.AnswerPassTime();

    ASSERT_TRUE(play.Resume());
    EXPECT_EQ(play.State().QuestionString(), idiom);
    // The first two blanks must hold the idiom's own characters at those positions, taken from the
    // copy made before the suspend.
    for (int position : {0, 1})
        EXPECT_EQ(play.Question().MaskText(position), std::u16string(1, idiom[static_cast<std::size_t>(position)]));
    for (int position : {2, 3}) {
        EXPECT_TRUE(play.Question().IsMaskShown(position));
        EXPECT_EQ(play.Question().MaskText(position), u"");
    }
    EXPECT_EQ(Look(play), before) << "the placed choices stay gone";
    // At least, not equal: the restored timer may already have run on by the time it is read.
    EXPECT_GE(play.Game().answerTimerScript.AnswerPassTime(), used);
    EXPECT_TRUE(play.Game().answerTimerScript.IsAnswerTimerStarted());

    // The question goes on from there: the two remaining characters decide it first-try.
    play.AnswerRight();
    EXPECT_EQ(play.State().GetFourIdiomKanjiQuestionResltData(0).answerType, AnswerType::eNormalCorrect);
    // Questions are counted from 0 here, so 1 is the second question.
    EXPECT_EQ(play.State().CurrentQuestionNo(), 1);
}

TEST(FourCharacterIdiomKanjiResumeTest, NarrowedChoicesStayNarrowedAfterAResume)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.StartAtStage(15)); // one blank, ten choices
    play.Miss();
    ASSERT_EQ(play.State().AnswerPhase(), Phase::enQuestionHintAnswerWait);
    EXPECT_EQ(play.EnabledCount(), 2) << "the right choice and one wrong one";
    // Taken after the miss has narrowed the choices, so the comparison also fails if the resume
    // keeps a different wrong choice.
    const ChoiceLook before = Look(play);

    ASSERT_TRUE(play.Resume());
    EXPECT_EQ(play.State().AnswerPhase(), Phase::enQuestionHintAnswerWait);
    EXPECT_EQ(Look(play), before);
    play.AnswerRight();
    // The earlier miss is still remembered: the right answer counts as a second try, where the
    // test above gets eNormalCorrect without a miss.
    EXPECT_EQ(play.State().GetFourIdiomKanjiQuestionResltData(0).answerType, AnswerType::eSecondCorrect);
}

TEST(FourCharacterIdiomKanjiResumeTest, ShownAnswerResumesWithItsTimerStoppedAndNoRefill)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.StartAtStage(15));
    // Sets a known number of coins, so the disabled timer button checked below cannot be put down
    // to an empty purse.
    UserDataManager::Instance().NfUserData()->coin = 100;
    play.PressTopBarButton();
    // Gives the wait after the button time to end, so the suspend comes with the answer fully
    // shown. The table test below covers the wait itself.
    play.game.world.Run(0.4f);
    ASSERT_EQ(play.State().AnswerPhase(), Phase::enQuestionAnswerDisp);
    const ChoiceLook before = Look(play);

    ASSERT_TRUE(play.Resume());
    EXPECT_EQ(play.State().AnswerPhase(), Phase::enQuestionAnswerDisp);
    EXPECT_FALSE(play.Game().answerTimerScript.IsAnswerTimerStarted());
    EXPECT_FALSE(play.Game().timerResetButton->interactableSelf());
    EXPECT_EQ(play.Game().watchAnswerButtonText->text(), u"パス");
    EXPECT_TRUE(play.Question().IsReadTextShown());
    EXPECT_EQ(Look(play), before);
    EXPECT_EQ(play.EnabledCount(), 1) << "only the right character";
    // A long run with the answer on screen. If the resume had started the timer again, its end
    // would show in the phase.
    play.game.world.Run(40);
    EXPECT_EQ(play.State().AnswerPhase(), Phase::enQuestionAnswerDisp) << "no time-up after the answer";
    // The first press showed the answer, so this one passes the question, and the result records a
    // pass and not a miss.
    play.PressTopBarButton();
    play.game.world.Run(1.2f);
    EXPECT_EQ(play.State().GetFourIdiomKanjiQuestionResltData(0).answerType, AnswerType::ePassQuestion);
}

// A suspend during each wait that follows a miss or "答え" resumes with what the wait would have
// shown: the narrowed choices, or the shown answer with only the right characters to place. A choice
// still flying is not judged yet: the question comes back untouched.
TEST(FourCharacterIdiomKanjiResumeTest, SuspendDuringAMissOrAnswerWaitResumesWithItsFollowUp)
{
    // The phase and number of enabled choices expected after the resume. A choice in flight leaves
    // all ten, one miss leaves two, and a shown answer leaves one at stage 15, which has a single
    // blank.
    const struct {
        const char* wait;
        int stage;
        Phase phase;
        int enabled; // -1: the idiom's blanks
    } cases[] = {{"flight", 15, Phase::enQuestionAnswerWait, 10}, {"first miss", 15, Phase::enQuestionHintAnswerWait, 2},
        {"second miss", 15, Phase::enQuestionAnswerDisp, 1}, {"answer", 15, Phase::enQuestionAnswerDisp, 1},
        {"misplaced after the answer", 29, Phase::enQuestionAnswerDisp, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        IdiomFillPlay play;
        ASSERT_TRUE(play.StartAtStage(c.stage));
        const std::string wait = c.wait;
        if (wait == "flight") {
            // Pressed directly and given two frames, so the character is still on its way. Tap()
            // in the other cases carries it as far as the judgement.
            play.Choices().ButtonAt(play.Wrong())->Press();
            play.game.world.Frames(2);
        } else if (wait == "first miss") {
            play.Tap(play.Wrong());
        } else if (wait == "second miss") {
            // Miss() plays the first miss through to the narrowed choices, so the tap after it is
            // the second miss and its wait is the one suspended.
            play.Miss();
            play.Tap(play.Wrong());
        } else if (wait == "answer") {
            play.PressTopBarButton();
            play.game.world.Frames(1);
        } else {
            play.PressTopBarButton();
            play.game.world.Run(0.4f);
            // Looks for an enabled choice that differs from the character the first blank needs.
            // With the answer shown only right characters are enabled, so the one found belongs to
            // another blank and is misplaced in this one.
            const auto& first = play.State().GetQuestionAnswerStringAtListIndex(0);
            int other = -1;
            for (int i = 0; i < play.State().AnswerSelectionNum() && other < 0; ++i)
                if (play.Choices().IsEnabled(i) && play.Choice(i) != first)
                    other = i;
            if (other < 0)
                continue; // an idiom of one repeated character
            play.Tap(other);
            // Makes sure the character was judged wrong; otherwise the suspend would not fall in
            // the wait this case is about.
            ASSERT_EQ(play.State().GetQuestionAnswerInfoClass(0).answerStatus, Status::enStatusIncorrect);
        }
        ASSERT_TRUE(play.Resume());
        EXPECT_EQ(play.State().AnswerPhase(), c.phase);
        // For the stage 29 case the count is taken from the idiom: a misplaced character must be
        // offered again, so there are as many choices as blanks.
        const int blanks = play.State().GetQuestionAnswerInfoDataList().Count();
        EXPECT_EQ(play.EnabledCount(), c.enabled < 0 ? blanks : c.enabled);
        // Goes through all four positions whatever the number of blanks; a position without a
        // blank has no mask text either.
        for (int position = 0; position < 4; ++position)
            EXPECT_TRUE(play.Question().MaskText(position).empty()) << "no wrong character left in a blank";
        EXPECT_EQ(play.Question().IsReadTextShown(), c.phase == Phase::enQuestionAnswerDisp);
        EXPECT_FALSE(play.Game().contentMaskView->activeSelf()) << "the question takes answers again";
    }
}

TEST(FourCharacterIdiomKanjiResumeTest, SuspendDuringTheRightAnswerResumesOnTheNextQuestionScoredOnce)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.Start());
    // Places the right characters without waiting for the judgement to end, as AnswerRight()
    // would.
    play.FillRight();
    play.game.world.Run(0.5f); // the circle is shown
    ASSERT_TRUE(play.Resume());
    EXPECT_EQ(play.State().CurrentQuestionNo(), 1);
    EXPECT_EQ(play.State().AnswerPhase(), Phase::enQuestionAnswerWait);
    const KanjiGameResultRecordData& record = play.State().GetKanjiGameResultRecordDataClass();
    EXPECT_EQ(record.QuestionCorrectNum(), 1);
    // One right answer is worth 20. Judging the saved question again on the resume would give 40
    // and two correct answers.
    EXPECT_EQ(record.ScoreValue(), 20);
    EXPECT_EQ(play.Game().titleText->text(), u"虫食い四字熟語1-2");
    // Right() gives -1 when it finds no choice to tap.
    EXPECT_NE(play.Right(), -1) << "the next question takes answers";
}

TEST(FourCharacterIdiomKanjiResumeTest, SuspendDuringTheLastPassGoesOnToTheResultOnce)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.Start());
    for (int i = 0; i < 4; ++i)
        play.AnswerRight();
    // The first press on the fifth question shows its answer, and the second passes it. The stage
    // is then decided but has not yet left for the result.
    play.PressTopBarButton();
    play.game.world.Run(0.4f);
    play.PressTopBarButton();
    play.game.world.Frames(2); // the pass is decided, its wait runs
    // Resume() may report failure because the resumed question goes straight on to the result; the
    // second condition accepts that path.
    ASSERT_TRUE(play.Resume() || GameWorld::IsLoaded(Scene::KanjiGameResult));
    ASSERT_TRUE(play.game.world.Settle());
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    auto* result = engine::Object::FindObjectOfType<KanjiGameResultController>();
    ASSERT_NE(result, nullptr);
    // Four questions right first time, marked 0, and the passed one, marked 2.
    EXPECT_EQ(result->questionCorrectTypeList(), (std::vector<int> {0, 0, 0, 0, 2}));
    // The score is 4 × 20 = 80 and the bonus 160, so 240 in total; a stage added twice would give
    // more.
    EXPECT_EQ(result->ResultRecordData()->TotalScoreValue(), 80 + 160) << "the stage counted once";
}

TEST(FourCharacterIdiomKanjiResumeTest, SuspendOnTheResultResumesThereAndItsNextStageWritesItsRetryFile)
{
    IdiomFillPlay play;
    ASSERT_TRUE(play.Start());
    for (int i = 0; i < 5; ++i)
        play.AnswerRight();
    ASSERT_TRUE(play.game.world.Settle());
    play.game.world.Run(1.5f);
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    // Here the suspend falls on the result screen, so the prompt is opened and accepted by hand
    // and must lead back to that screen and not to a question.
    play.Suspend();
    ASSERT_TRUE(play.game.OpenMenu());
    play.game.Cell(Enums::KanjiGameType::FourCharacterIdiomKanji).MenuButtonController()->button->Press();
    play.game.world.Frames(1);
    ASSERT_NE(play.game.Prompt(), nullptr);
    play.game.Prompt()->OnOk();
    ASSERT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult));
    play.game.world.Run(1.5f); // the stamp

    // The button is found in the scene and tapped through the engine, so the test also covers its
    // being reachable by a touch.
    engine::GameObject* next = engine::GameObject::Find("NextButton");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(engine::HeadlessEngine::Tap(*next));
    play.game.world.Frames(1);
    ASSERT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::FourCharacterIdiomKanjiQuestion));
    EXPECT_EQ(play.State().QuizStageNo(), 1);
    const auto retry =
        ApplicationComponentManager::Instance().Get<FourCharacterIdiomKanjiQuestionTransactionService>()->LoadRetryCondition();
    ASSERT_TRUE(retry.IsDefined());
    // The retry file carries the number of the stage now open, the same as the live state above,
    // and not that of the stage just finished.
    EXPECT_EQ(retry.Get()->QuizStageNo(), 1) << "a continue would replay this stage";
}

} // namespace
} // namespace game::test
