// The person choice games played from the sub-game menu: a stage of right names through the result
// screen on to stage 2, each question judged once however often it is tapped, a wrong name thinning
// the buttons to half (2 of 4, 3 of 6), the end of the time showing the answer, and a suspend
// during the right-answer wait that resumes past the judged question.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/KanjiSubGame/Menu/GameMenuListCellController.h"
#include "Controllers/KanjiSubGame/Menu/KanjiGameMenuController.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/KanjiSubGame/PersonQuestionTransactionService.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "game/Controllers/KanjiSubGame/Writing/WritingGames.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Type = Enums::KanjiGameType;
using State = WriteQuestionUIController::State;

std::shared_ptr<PersonQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<PersonQuestionTransactionService>();
}

// Plays stage 1 with five right names, then follows the result screen's NextButton into stage 2.
TEST(PersonChoiceStageTest, AStageOfRightNamesGoesThroughTheResultOnToStageTwo)
{
    WritingGames games;
    ASSERT_TRUE(games.StartFromMenu(Type::PrimeMinisterChoice));
    for (int question = 1; question <= 5; ++question) {
        PersonChoiceQuestionUIController& screen = games.Person();
        EXPECT_EQ(screen.titleText->text(), u"歴代内閣総理大臣1-" + std::u16string(1, static_cast<char16_t>(u'0' + question)));
        // A stage 1 question offers four names on six buttons, so the fifth button has to be
        // hidden rather than just disabled.
        EXPECT_EQ(games.EnabledNames(), 4);
        EXPECT_FALSE(screen.choiceButtons[4]->gameObject().activeSelf()) << "two buttons hidden";
        EXPECT_EQ(screen.currentSentence().find(u"{"), std::u16string::npos);
        games.ChooseName(true);
        ASSERT_EQ(screen.currenState(), State::JudgeView) << question;
        // The screen is already in JudgeView here, so neither this tap nor the direct call after
        // it may count. The score of 100 checked after the loop would be off if one of them were
        // judged again.
        games.ChooseName(true); // taken by nothing while judged
        screen.OnClickAnswerButton();
        // Runs past the judgement wait, which brings up the next question or, after the fifth,
        // starts the slide to the result.
        games.world.Run(1.2f);
    }
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(games.IsActive(Scene::KanjiGameResult));
    games.world.Run(1.5f);
    const KanjiGameResultController& result = games.Result();
    // Five right names without help at 20 points each make 100.
    EXPECT_EQ(result.ResultRecordData()->ScoreValue(), 100);
    EXPECT_EQ(result.ResultRecordData()->BonusScoreValue(), 100);
    EXPECT_EQ(result.questionCorrectTypeList(), (std::vector<int> {0, 0, 0, 0, 0}));
    EXPECT_NE(result.questionTextList()[0].find(u"<color=blue>"), std::u16string::npos);

    ASSERT_TRUE(games.Tap("NextButton"));
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(games.IsActive(Scene::PersonChoiceQuestion));
    EXPECT_EQ(games.Person().titleText->text(), u"歴代内閣総理大臣2-1");
    // Going on to stage 2 must also leave a continue state behind for this game.
    EXPECT_TRUE(Service()->LoadChoiceContinueCondition(Type::PrimeMinisterChoice).IsDefined());
}

TEST(PersonChoiceStageTest, AWrongNameThinsTheButtonsToHalfAndASecondShowsTheAnswer)
{
    // A stage 1 question offers four names and a stage 6 question six, so one miss has to leave 2
    // and 3 of them enabled.
    const struct {
        int stage, left;
    } rows[] = {{1, 2}, {6, 3}};
    for (const auto& row : rows) {
        WritingGames games;
        ASSERT_TRUE(games.StartFromMenu(Type::YokodunaChoice));
        if (row.stage > 1) {
            // Jumps to the stage by writing its number into the play state and setting the
            // question anew, which spares the test from playing five stages first.
            games.Person().PlayState()->currentStageNo = row.stage;
            games.Person().SettingQuestion();
        }
        games.ChooseName(false);
        EXPECT_TRUE(games.Person().PlayState()->currentUseHint);
        EXPECT_EQ(games.EnabledNames(), row.left) << row.stage;
        // The thinning may take away wrong names only; without the right one the question could no
        // longer be answered.
        EXPECT_TRUE(games.Person().IsButtonEnabled(games.Person().PlayState()->rightAnswerChoiceIndex));
        EXPECT_NE(games.Person().currentSentence().find(u"<color=red>"), std::u16string::npos);
        // Lets the wait after the miss run out, so that the second wrong name is taken as an
        // answer of its own.
        games.world.Run(1.1f);
        games.ChooseName(false);
        EXPECT_EQ(games.Person().currenState(), State::WatchedAnswer) << row.stage;
        EXPECT_EQ(games.EnabledNames(), 1);
    }
}

TEST(PersonChoiceStageTest, TheEndOfTheTimeShowsTheAnswerAndAHelpedRightNameScoresTen)
{
    WritingGames games;
    ASSERT_TRUE(games.StartFromMenu(Type::ShogunChoice));
    // Long enough for the question's time to run out without a single tap.
    games.world.Run(21);
    PersonChoiceQuestionUIController& screen = games.Person();
    EXPECT_EQ(screen.currenState(), State::WatchedAnswer);
    EXPECT_TRUE(screen.passButtonObject->activeSelf());
    // With the answer on show, the tap on the right name just moves on: the question count goes to
    // 2 while the score stays 0.
    games.ChooseName(true);
    ASSERT_EQ(screen.PlayState()->questioningCount, 2);
    EXPECT_EQ(screen.PlayState()->resultRecordData().ScoreValue(), 0);
    games.ChooseName(false);
    // The hint of the miss has to be in place and its wait over before the right name is tapped.
    games.world.Run(1.1f);
    games.ChooseName(true);
    games.world.Run(1.2f);
    // A right name after a miss earns 10, half of the 20 an unhelped one earns, and the timed-out
    // question adds nothing.
    EXPECT_EQ(screen.PlayState()->resultRecordData().ScoreValue(), 10);
    // The timed-out question is recorded too, so the helped one is the second entry, at index 1.
    ASSERT_EQ(screen.PlayState()->questionAnswers.Count(), 2);
    EXPECT_TRUE(screen.PlayState()->questionAnswers[1]->isUseHint);
}

// A suspend at a wait, then the app ended: the menu's prompt resumes the saved play state.
TEST(PersonChoiceStageTest, ASuspendDuringAWaitKeepsTheMissOrTheJudgement)
{
    // A miss stays on question 1 with no points and 2 of 4 names left. A right name is already
    // judged, so the resume lands on question 2 with 20 points and all four names enabled.
    const struct {
        const char* name;
        bool miss;
        int questioning, score, enabled;
    } cases[] = {{"wrong name", true, 1, 0, 2}, {"right name", false, 2, 20, 4}};
    for (const auto& c : cases) {
        WritingGames games;
        ASSERT_TRUE(games.StartFromMenu(Type::PrimeMinisterChoice));
        games.ChooseName(!c.miss);
        // Half a second falls inside the wait; the tests above need 1.1 to 1.2 seconds to get past
        // it.
        games.world.Run(0.5f);
        games.Suspend();
        ASSERT_TRUE(Service()->LoadChoiceCondition(Type::PrimeMinisterChoice).IsDefined()) << c.name;
        ASSERT_TRUE(games.Open(Scene::KanjiGameTopMenu));
        // The list may hold empty cells, hence the null check before the game type is compared.
        for (const auto& cell : engine::Object::FindObjectOfType<KanjiGameMenuController>()->menuCells)
            if (cell && cell->KanjiGameType() == Type::PrimeMinisterChoice)
                cell->MenuButtonController()->button->Press();
        // Gives the menu a frame to put up its resume prompt after the press.
        games.world.Frames(1);
        ConfirmPopupWindow* prompt = games.Prompt();
        ASSERT_NE(prompt, nullptr) << c.name;
        prompt->OnOk();
        ASSERT_TRUE(games.world.Settle());
        ASSERT_TRUE(games.IsActive(Scene::PersonChoiceQuestion)) << c.name;
        const PersonChoiceQuestionUIController& screen = games.Person();
        EXPECT_EQ(screen.currenState(), State::AnswerEntry) << c.name;
        // The lock was closed by the tap before the suspend. If it came back closed, the resumed
        // question would ignore further taps.
        EXPECT_FALSE(screen.InputLock().IsDecided()) << c.name;
        EXPECT_EQ(screen.PlayState()->questioningCount, c.questioning) << c.name;
        // The answers recorded are one fewer than the question number: none after the miss, and
        // exactly one after the right name, so the judgement is neither lost nor repeated.
        EXPECT_EQ(screen.PlayState()->questionAnswers.Count(), c.questioning - 1) << c.name;
        EXPECT_EQ(screen.PlayState()->resultRecordData().ScoreValue(), c.score) << c.name;
        // The used hint belongs to the question on screen: it survives the resume of question 1
        // and is unset again on question 2.
        EXPECT_EQ(screen.PlayState()->currentUseHint, c.miss) << c.name;
        EXPECT_EQ(games.EnabledNames(), c.enabled) << c.name;
    }
}

} // namespace
} // namespace game::test
