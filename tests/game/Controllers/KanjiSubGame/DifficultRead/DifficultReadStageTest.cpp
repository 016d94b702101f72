// One stage of each difficult-reading game from the sub-game menu to the request for the result
// screen 401 (each question judged once however often it is answered), and a suspend at each of the
// games' waits that resumes from the menu's prompt past the judged question.
#include "Entities/User/UserData2.h"
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/ReadQuestionAnswer.h"
#include "Services/KanjiSubGame/DifficultReadQuestionTransactionService.h"
#include "UI/Button.h"
#include "game/Controllers/KanjiSubGame/DifficultRead/DifficultReadGames.h"
#include "game/Support/KanaPen.h"
#include "Framework/ListJson.h"
#include "Json/JsonUtility.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Plugins/HwRecgSysCoreObject.h"
#include "Views/FreeHand/FreeHand.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Type = Enums::KanjiGameType;
using State = WriteQuestionUIController::State;

// Plays the writing and choice games question by question and checks what a stage records. Each
// test builds its own DifficultReadGames, starts a game type, and answers with WriteReading() or
// TapReading(), running time between answers so that waits can end. While a question is open the
// live screen's PlayState() is checked; after the last one, HandedToResult() reads the condition
// the stage left in memory storage for the result scene. The suspend tests read the saved
// condition through the service, then call Start() with true to resume, and check that the
// question number and score reflect a single judgement.
ApplicationMemoryStorageManager& Store() { return ApplicationMemoryStorageManager::Instance(); }

std::shared_ptr<DifficultReadQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<DifficultReadQuestionTransactionService>();
}

// Loads the condition a finished stage left for the result screen. The caller must pair the key
// with the type stored under it: QUESTION_CONDITION for the writing games,
// CHOICE_QUESTION_CONDITION for the choice games. Falling back to Type::Max turns a missing game
// type into an ordinary failed comparison.
template <class Condition>
std::shared_ptr<Condition> HandedToResult(const Key& key, Type type)
{
    EXPECT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
    EXPECT_EQ(Store().Load<Type>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE).GetOrElse(Type::Max), type);
    const auto played = Store().Load<std::shared_ptr<Condition>>(key);
    EXPECT_TRUE(played.IsDefined());
    // An empty condition stands in for a missing one, so the caller can dereference the result and
    // fail on its values instead of crashing.
    return played.IsDefined() ? played.Get() : std::make_shared<Condition>();
}

TEST(DifficultReadStageTest, AWritingStageOfFiveRightReadingsGoesToTheResultWithItsBonus)
{
    DifficultReadGames games;
    ASSERT_TRUE(games.Start(Type::DifficultReadStation));
    for (int question = 1; question <= 5; ++question) {
        DifficultReadQuestionUIController& screen = games.Writing();
        // The title ends in stage and question number. For question 3, u'0' + 3 is the character 3
        // and the title reads 難読駅名1-3; one character is enough because a stage has five questions.
        EXPECT_EQ(screen.titleText->text(), u"難読駅名1-" + std::u16string(1, static_cast<char16_t>(u'0' + question)));
        games.WriteReading();
        ASSERT_EQ(screen.currenState(), State::JudgeView);
        EXPECT_TRUE(screen.InputLock().IsDecided());
        games.WriteReading(); // taken by nothing while judged
        // The answer and hint buttons are pressed during the judgement as well. Had either been
        // taken, the history count or the coins checked after the stage would differ.
        screen.OnClickAnswerButton();
        screen.OnClickHint();
        // Long enough for the judgement to end and the next question to open; a shorter run would
        // have the next reading ignored.
        games.Run(1.2f);
    }
    ASSERT_TRUE(games.menus.world.Settle());
    const auto played =
        HandedToResult<DifficultReadQuestionCondition>(Keys::DifficultRead::QUESTION_CONDITION, Type::DifficultReadStation);
    const KanjiGameResultRecordData& record = played->resultRecordData();
    // Five right readings at 20 points each make 100; the bonus is kept as a value of its own.
    EXPECT_EQ(record.ScoreValue(), 100);
    EXPECT_EQ(record.BonusScoreValue(), 100);
    EXPECT_TRUE(record.IsStageCleared());
    EXPECT_EQ(record.ClearStageNo(), 1);
    ASSERT_EQ(played->readQuestionAnswers.Count(), 5);
    for (const auto& answer : played->readQuestionAnswers)
        EXPECT_TRUE(answer->isRightAnswer);
    EXPECT_EQ(played->answerHistoryList.Count(), 5);
    EXPECT_EQ(UserDataManager::Instance().UserData()->Coin(), 100) << "no hint was spent after a judgement";
}

TEST(DifficultReadStageTest, AWatchedAnswerWrittenOutGivesOnePointAndCountsAsNotRight)
{
    DifficultReadGames games;
    ASSERT_TRUE(games.Start(Type::VarietyKanji));
    DifficultReadQuestionUIController& screen = games.Writing();
    // The first press shows the answer and turns the button into a pass button. Writing the
    // reading out afterwards is a different way on from pressing it again.
    screen.OnClickAnswerButton();
    EXPECT_EQ(screen.watchAnswerButtonText->text(), u"パス");
    games.WriteReading();
    EXPECT_EQ(screen.PlayState()->readQuestioningCount, 2) << "on to the next question at once";
    // The single point goes to the bonus and the score stays 0, so a watched answer cannot be
    // mistaken for a right one in the score.
    EXPECT_EQ(screen.PlayState()->resultRecordData().BonusScoreValue(), 1);
    EXPECT_EQ(screen.PlayState()->resultRecordData().ScoreValue(), 0);
    ASSERT_EQ(screen.PlayState()->readQuestionAnswers.Count(), 1);
    EXPECT_FALSE(screen.PlayState()->readQuestionAnswers[0]->isRightAnswer);
}

TEST(DifficultReadStageTest, AChoiceStageWithOneWrongChipScoresHalfForThatQuestionAndLosesTheBonus)
{
    DifficultReadGames games;
    ASSERT_TRUE(games.Start(Type::DifficultReadKanjiChoice));
    DifficultReadChoiceQuestionUIController& screen = games.Choice();
    EXPECT_FLOAT_EQ(screen.answerTimerScript.AnswerLimitTimer(), 30);
    // Counted before the miss, as the base for the chips left afterwards: a reading of four chips
    // would leave five enabled, the four and one dummy.
    const int reading = screen.PlayState()->rightAnswerChoiceIndexList.Count();
    screen.choiceButtons[static_cast<std::size_t>(games.DummyChip())]->Press();
    // A miss is recorded as a used hint, and it is this flag that the finished answer carries as
    // isUseHint.
    EXPECT_TRUE(screen.PlayState()->currentUseHint);
    EXPECT_EQ(games.EnabledChips(), reading + 1) << "the reading's chips and one dummy";
    // Presses the first right chip while the miss is still displayed. The answer index must stay
    // at 0, or the reading tapped later would begin one chip too far on.
    screen.choiceButtons[static_cast<std::size_t>(screen.PlayState()->rightAnswerChoiceIndexList[0])]->Press();
    EXPECT_EQ(screen.currentAnswerIndex(), 0) << "no tap while the miss is shown";
    games.Run(1.1f);
    for (int question = 1; question <= 5; ++question) {
        games.TapReading();
        ASSERT_EQ(games.Choice().currenState(), State::JudgeView) << question;
        // A second reading tapped during the judgement must add nothing; the count of five answers
        // after the stage depends on it.
        games.TapReading();
        games.Run(1.2f);
    }
    ASSERT_TRUE(games.menus.world.Settle());
    const auto played = HandedToResult<DifficultReadChoiceQuestionCondition>(
        Keys::DifficultRead::CHOICE_QUESTION_CONDITION, Type::DifficultReadKanjiChoice);
    const KanjiGameResultRecordData& record = played->resultRecordData();
    // The question with the miss gives 10 and the other four give 20 each, so 10 + 80 = 90.
    EXPECT_EQ(record.ScoreValue(), 90);
    EXPECT_EQ(record.BonusScoreValue(), 0);
    // The same halving in clear points: 0.5 for the first question and 1 for each of the other
    // four make 4.5.
    EXPECT_FLOAT_EQ(record.StageClearCount(), 4.5f);
    ASSERT_EQ(played->readQuestionAnswers.Count(), 5);
    // An answer reached after a miss carries both flags: it is right, and it had help.
    EXPECT_TRUE(played->readQuestionAnswers[0]->isUseHint);
    EXPECT_TRUE(played->readQuestionAnswers[0]->isRightAnswer);
}

TEST(DifficultReadStageTest, TheEndOfTheTimeShowsTheAnswerAndASecondWrongChipDoesToo)
{
    DifficultReadGames games;
    ASSERT_TRUE(games.Start(Type::VarietyKanjiChoice));
    // One second more than the 30-second limit, so the time runs out with no chip tapped.
    games.Run(31);
    DifficultReadChoiceQuestionUIController& screen = games.Choice();
    EXPECT_EQ(screen.currenState(), State::WatchedAnswer);
    // With the answer shown no dummy is left, whereas a single miss leaves one.
    EXPECT_EQ(games.EnabledChips(), screen.PlayState()->rightAnswerChoiceIndexList.Count());
    EXPECT_TRUE(screen.passButtonObject->activeSelf());
    screen.OnClickAnswerButton(); // pass
    ASSERT_EQ(screen.PlayState()->readQuestioningCount, 2);
    screen.choiceButtons[static_cast<std::size_t>(games.DummyChip())]->Press();
    // The first miss has to finish before the second chip is pressed, or that press would be
    // ignored.
    games.Run(1.1f);
    screen.choiceButtons[static_cast<std::size_t>(games.DummyChip())]->Press();
    // The state changes with the second wrong press itself, before the display of the miss has run
    // out; the run after it is needed before the reading can be tapped.
    EXPECT_EQ(screen.currenState(), State::WatchedAnswer);
    games.Run(1.1f);
    games.TapReading();
    // Tapping out a shown answer moves on to question 3 without points and without counting as a
    // pass, so the pass count checked below stays at the one from question 1.
    EXPECT_EQ(screen.PlayState()->readQuestioningCount, 3);
    EXPECT_EQ(screen.PlayState()->resultRecordData().ScoreValue(), 0);
    EXPECT_EQ(screen.PlayState()->usePassCount, 1);
}

// A suspend at a wait, then the app ended: the menu's prompt resumes the saved play state.
TEST(DifficultReadStageTest, ASuspendDuringTheRightAnswerWaitsResumesOnTheNextQuestionScoredOnce)
{
    // Two moments inside the judgement wait, one just after the answer and one well into it. The
    // stage tests run 1.2 seconds to get past the same wait.
    for (const float wait : {0.05f, 0.5f}) {
        DifficultReadGames games;
        ASSERT_TRUE(games.Start(Type::DifficultReadKanji));
        games.WriteReading();
        games.Run(wait);
        games.Suspend();
        const auto saved = Service()->LoadCondition(Type::DifficultReadKanji);
        ASSERT_TRUE(saved.IsDefined());
        EXPECT_EQ(saved.Get()->sceneType, Scene::DifficultReadQuestion);
        // The file is written in the judging state. Turning that into an open second question is
        // the work of the resume, checked below.
        EXPECT_EQ(saved.Get()->currenState, State::JudgeView);

        ASSERT_TRUE(games.Start(Type::DifficultReadKanji, true)) << wait;
        const DifficultReadQuestionUIController& screen = games.Writing();
        EXPECT_EQ(screen.currenState(), State::AnswerEntry) << wait;
        EXPECT_FALSE(screen.InputLock().IsDecided());
        EXPECT_EQ(screen.PlayState()->readQuestioningCount, 2) << wait;
        EXPECT_EQ(screen.PlayState()->readQuestionAnswers.Count(), 1) << wait;
        // One right reading is worth 20, so 40 here would mean that the resume had judged the
        // saved question again.
        EXPECT_EQ(screen.PlayState()->resultRecordData().ScoreValue(), 20) << wait;
        EXPECT_EQ(screen.PlayState()->answerHistoryList.Count(), 1) << wait;
    }
}

TEST(DifficultReadStageTest, ASuspendDuringAChoiceWaitKeepsTheMissOrTheJudgement)
{
    // The expected state after the resume: a wrong chip leaves question 1 open with no points,
    // while a right reading is past its judgement, on question 2 with 20 points.
    const struct {
        const char* name;
        bool miss;
        int questioning, score;
    } cases[] = {{"wrong chip", true, 1, 0}, {"right answer", false, 2, 20}};
    for (const auto& c : cases) {
        DifficultReadGames games;
        ASSERT_TRUE(games.Start(Type::DifficultReadStationChoice));
        if (c.miss)
            games.Choice().choiceButtons[static_cast<std::size_t>(games.DummyChip())]->Press();
        else
            games.TapReading();
        // Short of the 1.1 seconds a miss and the 1.2 seconds a judgement are given elsewhere, so
        // both cases are suspended in mid-wait.
        games.Run(0.5f);
        games.Suspend();
        ASSERT_TRUE(Service()->LoadChoiceCondition(Type::DifficultReadStationChoice).IsDefined()) << c.name;

        ASSERT_TRUE(games.Start(Type::DifficultReadStationChoice, true)) << c.name;
        const DifficultReadChoiceQuestionUIController& screen = games.Choice();
        EXPECT_EQ(screen.currenState(), State::AnswerEntry) << c.name;
        EXPECT_FALSE(screen.InputLock().IsDecided()) << c.name;
        EXPECT_EQ(screen.PlayState()->readQuestioningCount, c.questioning) << c.name;
        EXPECT_EQ(screen.PlayState()->resultRecordData().ScoreValue(), c.score) << c.name;
        // After the miss the flag must survive the resume, so that the question is still scored as
        // helped. After the right answer question 2 opens with the flag clear.
        EXPECT_EQ(screen.PlayState()->currentUseHint, c.miss) << c.name;
        if (c.miss) {
            // The narrowing comes back too: the reading's chips and a single dummy.
            EXPECT_EQ(games.EnabledChips(), screen.PlayState()->rightAnswerChoiceIndexList.Count() + 1);
        }
    }
}

TEST(DifficultReadStageTest, AWatchedAnswerResumesShownAndACancelledPromptStartsFresh)
{
    DifficultReadGames games;
    ASSERT_TRUE(games.Start(Type::DifficultReadStation));
    games.Writing().OnClickAnswerButton();
    games.Suspend();
    ASSERT_TRUE(games.Start(Type::DifficultReadStation, true));
    EXPECT_EQ(games.Writing().currenState(), State::WatchedAnswer);
    EXPECT_EQ(games.Writing().watchAnswerButtonText->text(), u"パス");
    // The red markup in the sentence is the shown answer, so the resume has restored the text as
    // well as the state.
    EXPECT_NE(games.Writing().currentSentence().find(u"<color=red>"), std::u16string::npos);

    // Suspending a second time leaves a file for the menu to offer, this time to be refused.
    games.Suspend();
    ASSERT_TRUE(games.menus.OpenMenu());
    // The cell is pressed by hand because Start() with true accepts the prompt, and here it has to
    // be cancelled. The frame that follows lets the popup appear.
    games.menus.Cell(Type::DifficultReadStation).MenuButtonController()->button->Press();
    games.menus.world.Frames(1);
    ConfirmPopupWindow* prompt = games.menus.Prompt();
    ASSERT_NE(prompt, nullptr);
    prompt->OnCancel();
    ASSERT_TRUE(games.menus.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::DifficultReadQuestion));
    // Cancelling discards the saved run, which is why the game opens on question 1 with nothing
    // shown.
    EXPECT_FALSE(Service()->LoadCondition(Type::DifficultReadStation).IsDefined());
    EXPECT_EQ(games.Writing().PlayState()->readQuestioningCount, 1) << "a new run";
    EXPECT_EQ(games.Writing().currenState(), State::AnswerEntry);
}

TEST(DifficultReadStageTest, AStationNameWrittenStrokeByStrokeIsReadByTheRealRecogniser)
{
    DifficultReadGames games;
    // Cleared after the games are built and before the game starts, so that the strokes below are
    // read by the real recogniser.
    HwRecgSysCoreObject::SetFactory(nullptr);
    ASSERT_TRUE(games.Start(Type::DifficultReadStation));
    DifficultReadQuestionUIController& screen = games.Writing();
    // Puts a fixed question in place of the drawn one, so the kana to write are known. The
    // qualified name calls the base class's version directly, even if the screen's class overrides
    // it.
    screen.WriteQuestionUIController::SettingQuestion(std::make_shared<ReadQuestion>(
        engine::JsonUtility::FromJson<ReadQuestion>(R"({"question":"東京都の[(馬喰横山):{ばくろよこやま}]駅を訪ねた。"})")));
    KanaPen pen;
    // Six of the seven kana. The answer keeps a ○ in the place not yet written, and the question
    // stays open.
    pen.WriteEach(games.menus.world, *screen.freeHand, u"ばくろよこや");
    EXPECT_EQ(screen.currentAnswer(), u"ばくろよこや○");
    pen.WriteEach(games.menus.world, *screen.freeHand, u"ま");
    EXPECT_EQ(screen.currentAnswer(), u"ばくろよこやま");
    // The seventh kana fills the last place and starts the judgement by itself; no button is
    // pressed.
    EXPECT_EQ(screen.currenState(), State::JudgeView);
}

} // namespace
} // namespace game::test
