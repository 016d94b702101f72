// The idiom writing games played headless from their menus through the result screen: a practice
// stage into the block grid, the answer and pass buttons, the judged question taking no more input,
// a kanji drawn through the real recogniser, and the resumes: a suspend at each wait, after "答え",
// and on the result screen followed by the next stage and its continue.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBindings.h"
#include "Models/KanjiSubGame/IdiomWrite/IdiomWriteModeDataManager.h"
#include "Entities/User/UserData2.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "UI/Text.h"
#include "Views/Scroll/InfiniteScroll.h"
#include "UI/Toggle.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/KanjiSubGame/IdiomWrite/IdiomWriteGames.h"
#include "game/Support/BackKey.h"
#include "game/Views/FreeHand/HandwritingStrokes.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Four = FourCharacterIdiomWriteCondition;
using Three = ThreeCharacterIdiomWriteCondition;
using AnswerType = IdiomWriteAnswerType;
using Phase = FourIdiomWriteQuestionAnswerPhase;

// Resolves the play service of one of the two games; IdiomWriteScreens supplies the service type,
// so a test names only the condition. Through it the tests read the suspend and retry files
// themselves, without asking a screen what it found there.
template <class Condition>
auto Service()
{
    return ApplicationComponentManager::Instance().Get<typename IdiomWriteScreens<Condition>::Service>();
}

// Holds for 0 to 9 only, since n is added to the code of '0': 3 gives "3", but 10 would give ":".
std::u16string Digit(int n) { return std::u16string(1, static_cast<char16_t>(u'0' + n)); }

// Plays block 0 of the first tab with every blank written right. Five answers at 20 points make
// 100, the all-right bonus adds 100, and the total of 200 is what the result screen has to show.
TEST(IdiomWriteStageTest, APracticeStageAllRightReachesTheResultAndItsBlockScore)
{
    IdiomWriteGames<Four> games;
    ASSERT_TRUE(games.OpenMenu());
    ASSERT_TRUE(games.StartPractice(0));
    // Counts from 1 because the number goes into the title, "1-1" to "1-5"; the condition's own
    // currentQuestionNo counts from 0.
    for (int question = 1; question <= 5; ++question) {
        auto& screen = games.Screen();
        EXPECT_EQ(screen.titleText->text(), u"書き取り四字熟語1-" + Digit(question));
        EXPECT_EQ(screen.watchAnswerButtonText->text(), u"答え");
        games.WriteRight();
        // No frame has run since the writing, so the lock has to close in the same call. The
        // stroke and the button press that follow then fall inside the wait.
        ASSERT_TRUE(screen.InputLock().IsDecided()) << question;
        // Taken by nothing while the question ends.
        screen.freeHand->StrokeEndEvents().Invoke(u"木");
        screen.OnClickAnswerButton();
        // An accepted press would have put the answer on display and changed the phase. A phase
        // still waiting for an answer shows that the button was ignored.
        EXPECT_EQ(screen.QuestionCondition()->answerPhase, Phase::enQuestionAnswerWait);
        // Outlasts the wait after a right answer, so the next pass finds the next question's
        // title. After the fifth question the same run leads on towards the result screen.
        games.Run(1.4f);
    }
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
    KanjiGameResultController& result = games.Result();
    const KanjiGameResultRecordData& record = *result.ResultRecordData();
    EXPECT_EQ(record.ScoreValue(), 100);
    EXPECT_EQ(record.BonusScoreValue(), 100) << "all right in practice";
    EXPECT_EQ(record.TotalScoreValue(), 200);
    // All right in practice still clears no stage; the challenge test below gets true for the same
    // five right answers.
    EXPECT_FALSE(record.IsStageCleared());
    // One entry for each question, 0 for a right answer. A passed question gives 2, as the
    // advanced tab test at the end of a resumed result shows.
    ASSERT_EQ(result.questionCorrectTypeList(), (std::vector<int> {0, 0, 0, 0, 0}));
    EXPECT_EQ(result.questionTextList()[0], u"<color=blue>一</color>石二鳥");

    result.OnClickExitButton();
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::FourCharacterIdiomWriteMenu));
    // The grid is loaded from the record service after the exit, so it shows what was stored and
    // not what the result screen still held.
    const auto grid = ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>()->LoadFourIdiomWriteScoreRecord();
    // The block keeps the plain score of 100, not the total of 200 with the bonus.
    EXPECT_EQ(grid->GetRecordDataAtLevelIndexAndBlockIndex(0, 0)->ScoreValue(), 100);
    EXPECT_EQ(grid->GetRecordDataAtLevelIndexAndBlockIndex(0, 0)->PlayCount(), 1);
    EXPECT_FALSE(Service<Four>()->LoadRetryCondition().IsDefined()) << "the exit deletes the retry file";
}

// A three-character challenge stage all right: 401 with the stage's bonus, the ranking, the menu.
TEST(IdiomWriteStageTest, AThreeCharacterChallengeStageGoesThroughTheResultAndTheRankingBackToItsMenu)
{
    IdiomWriteGames<Three> games;
    ASSERT_TRUE(games.OpenMenu());
    ASSERT_TRUE(games.StartChallenge());
    EXPECT_EQ(games.Screen().titleText->text(), u"チャレンジ1-1");
    EXPECT_LT(games.Screen().QuestionCondition()->questionDataNumber, 25) << "stage 1 asks the first quarter";
    ASSERT_TRUE(games.FinishStageRight());
    KanjiGameResultController& result = games.Result();
    // The result screen is shared by the sub-games, so the type it took from the finished stage is
    // checked before its numbers.
    EXPECT_EQ(result.KanjiGameType(), Enums::KanjiGameType::ThreeCharacterIdiomWrite);
    const KanjiGameResultRecordData& record = *result.ResultRecordData();
    EXPECT_TRUE(record.IsStageCleared());
    // Cleared stages are numbered from 1, while challengeStageNo in the condition counts from 0;
    // stage 1 is therefore 1 here and 0 there.
    EXPECT_EQ(record.ClearStageNo(), 1);
    EXPECT_EQ(record.BonusScoreValue(), 100);
    EXPECT_EQ(record.TotalScoreValue(), 200);
    EXPECT_EQ(result.StampIndex(), 0);

    result.OnClickExitButton();
    ASSERT_TRUE(games.world.Settle());
    // The exit of a challenge result leads to the ranking, whereas the exit of a practice result
    // goes straight back to the menu.
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameRanking));
    auto records = ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>();
    // 17 is the number of the three-character writing game, used here as its index in the total
    // record.
    EXPECT_EQ(records->LoadGameTotalRecord()->gamePlayRecordData(17)->HighClearStageNo(), 1);
    ASSERT_TRUE(games.OpenMenu());
    // The challenge button takes its label from the highest cleared stage, so clearing stage 1
    // turns it into "S-1".
    EXPECT_EQ(games.MenuScreen().charangeMenuButtonController->targetText->text(), u"S-1");
}

// Back from a practice stage of block index 12 on the middle tab: that tab, the list where it was,
// and the block's best score in place of its star.
TEST(IdiomWriteStageTest, TheMenuComesBackOnItsTabAndPlaceWithTheBlocksScore)
{
    IdiomWriteGames<Four> games;
    ASSERT_TRUE(games.OpenMenu());
    games.world.Frames(2);
    games.MenuScreen().diffcultyToggles[1]->SetIsOn(true);
    InfiniteScroll& scroll = *games.MenuScreen().menuListController->infiniteScroll;
    scroll.SetAnchoredPosition(-10 * scroll.itemScale()); // ten rows down
    // Read back from the list instead of computed, so that the comparison after the return uses
    // the list's own measure of its position.
    const float position = scroll.GetCurrentScrollPosition();
    // Block indexes count from 0, so index 12 is the block that the menu labels 13.
    ASSERT_TRUE(games.StartPractice(12));
    ASSERT_TRUE(games.FinishStageRight());
    games.Result().OnClickExitButton();
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::FourCharacterIdiomWriteMenu));
    games.world.Frames(2);
    // Asked for again because the menu scene was left and loaded anew; the list held in scroll
    // belongs to the earlier visit.
    auto& menu = games.MenuScreen();
    EXPECT_EQ(menu.Difficulty(), Enums::Difficulty::Middle);
    EXPECT_TRUE(menu.diffcultyToggles[1]->isOn());
    EXPECT_FLOAT_EQ(menu.menuListController->infiniteScroll->GetCurrentScrollPosition(), position);
    // Counts the matching rows, since a loop that finds no row for block 12 would otherwise pass
    // without checking anything.
    int shown = 0;
    for (const auto& item : menu.menuListController->infiniteScroll->ItemList()) {
        auto* cell = item->GetComponent<IdiomWriteMenuCellController>();
        // The scroll list reuses a set of row items, so inactive ones and items without a menu
        // cell are passed over before the index is compared.
        if (!cell || !item->activeSelf() || cell->SubMenuIndex() != 12)
            continue;
        ++shown;
        EXPECT_EQ(cell->menuTitleText->text(), u"四字熟語 - 13");
        EXPECT_EQ(cell->buttonController->targetText->text(), u"100");
    }
    EXPECT_EQ(shown, 1);
}

// Walks through two questions. The first is written wrong, then shown, then written right, and
// still earns nothing. The second is passed, and a surplus press must not reach the third.
TEST(IdiomWriteStageTest, AShownAnswerWrittenOutCountsWrongAndPassGivesTheQuestionUpOnce)
{
    IdiomWriteGames<Three> games;
    ASSERT_TRUE(games.OpenMenu());
    ASSERT_TRUE(games.StartPractice(0));
    auto& screen = games.Screen();
    // The event carries the recogniser's candidates in order. Neither is the wanted 一, and the
    // first one, 木, is what appears in red in the blank.
    screen.freeHand->StrokeEndEvents().Invoke(u"木林");
    EXPECT_EQ(screen.QuestionCondition()->questionDispText.Value(), u"<color=red>木</color>目散");
    // The first press shows the answer in the blank and turns the same button into the pass
    // button; it does not end the question.
    screen.OnClickAnswerButton();
    EXPECT_EQ(screen.watchAnswerButtonText->text(), u"パス");
    EXPECT_EQ(screen.QuestionCondition()->questionDispText.Value(), u"<color=red>一</color>目散");
    games.WriteRight();
    EXPECT_TRUE(screen.InputLock().IsDecided());
    // A question that earned nothing moves on sooner than a right one, so 0.6 is enough here where
    // the right answers are given 1.4.
    games.Run(0.6f);
    // The reference stays good for the rest of the test: the same condition object goes from
    // question to question, and its question number is read again below.
    const auto& state = *screen.QuestionCondition();
    EXPECT_EQ(state.currentQuestionNo, 1);
    EXPECT_EQ(state.GetIdiomWriteQuestionResultData(0)->answerType, AnswerType::eIncorrect);
    EXPECT_EQ(state.GetKanjiGameResultRecordDataClass()->ScoreValue(), 0);

    // The three presses follow each other with no frame between them. The first shows the answer,
    // the second passes, and the third meets a question that is already judged.
    screen.OnClickAnswerButton(); // 答え
    screen.OnClickAnswerButton(); // パス
    screen.OnClickAnswerButton(); // nothing more
    games.Run(0.6f);
    EXPECT_EQ(state.currentQuestionNo, 2);
    EXPECT_EQ(state.GetIdiomWriteQuestionResultData(1)->answerType, AnswerType::ePassQuestion);
    // Had the third press been kept for later, the question at index 2 would already have a
    // result.
    EXPECT_EQ(state.GetIdiomWriteQuestionResultData(2)->answerType, AnswerType::eNoData);
}

TEST(IdiomWriteStageTest, AKanjiDrawnOnThePadFillsItsBlank)
{
    // With true the game is built for real strokes, so the kanji below is judged by the pad's
    // recogniser and not by an event raised from the test.
    IdiomWriteGames<Three> games(true);
    ASSERT_TRUE(games.OpenMenu());
    ASSERT_TRUE(games.StartPractice(0));
    auto& screen = games.Screen();
    ASSERT_TRUE(screen.freeHand->IsRecognizerAvailable()) << "the handwriting model is installed";
    // The strokes drawn below are those of 一, so the test holds only while the first question has
    // that kanji in its blank.
    ASSERT_EQ(screen.QuestionCondition()->questionString.Value(), u"一目散");
    games.Draw(HandwritingStrokes().front()); // 一
    EXPECT_TRUE(screen.InputLock().IsDecided());
    EXPECT_EQ(screen.QuestionCondition()->answerInfoList[0]->answerStatus, FourKanjiAnswerStatus::enStatusCorrect);
    // One right answer is worth 20 points, given as soon as the kanji is judged.
    EXPECT_EQ(screen.QuestionCondition()->GetKanjiGameResultRecordDataClass()->ScoreValue(), 20);
}

// A suspend at each wait of a right answer, then the app ended: the menu resumes past the question.
TEST(IdiomWriteStageTest, ASuspendDuringTheRightAnswerWaitsResumesOnTheNextQuestionScoredOnce)
{
    // The three times all lie within the 1.4 that the other tests allow for a right answer. Each
    // pass builds its own game, so no suspend file or score of one pass is carried on by the test
    // object of another.
    for (const float wait : {0.1f, 0.6f, 1.2f}) {
        IdiomWriteGames<Four> games;
        ASSERT_TRUE(games.OpenMenu());
        ASSERT_TRUE(games.StartPractice(0));
        games.WriteRight();
        games.Run(wait);
        games.Suspend();
        ASSERT_TRUE(games.Resume(Scene::FourCharacterIdiomWriteQuestion)) << wait;
        auto& screen = games.Screen();
        const auto& state = *screen.QuestionCondition();
        // The question was judged before the suspend, so the resume must not offer it again: index
        // 1 is the second question.
        EXPECT_EQ(state.currentQuestionNo, 1) << wait;
        EXPECT_FALSE(screen.InputLock().IsDecided()) << wait;
        // 20 means the answer counted once. A resume that lost it would give 0, and one that
        // judged it again would give 40.
        EXPECT_EQ(state.GetKanjiGameResultRecordDataClass()->ScoreValue(), 20) << wait;
        EXPECT_EQ(screen.titleText->text(), u"書き取り四字熟語1-2") << wait;
    }
}

TEST(IdiomWriteStageTest, ASuspendDuringTheLastQuestionsWaitResumesOntoTheResult)
{
    IdiomWriteGames<Four> games;
    ASSERT_TRUE(games.OpenMenu());
    ASSERT_TRUE(games.StartPractice(3));
    // Four questions are played to their end, which leaves the fifth as the one whose wait is
    // interrupted.
    for (int question = 0; question < 4; ++question) {
        games.WriteRight();
        games.Run(1.4f);
    }
    games.WriteRight();
    // Stops inside the wait, before the result screen has opened by itself.
    games.Run(0.5f);
    games.Suspend();
    // There is no sixth question to go to, so the resume has to open the result scene, with the
    // fifth answer already counted in the 100 points.
    ASSERT_TRUE(games.Resume(Scene::KanjiGameResult));
    EXPECT_EQ(games.Result().ResultRecordData()->ScoreValue(), 100);
    EXPECT_EQ(games.Result().ResultRecordData()->QuestionCorrectNum(), 5);
}

TEST(IdiomWriteStageTest, AQuestionResumedAfterTheAnswerWasShownCannotScoreAsFirstTry)
{
    IdiomWriteGames<Four> games;
    ASSERT_TRUE(games.OpenMenu());
    ASSERT_TRUE(games.StartPractice(0));
    // One press only shows the answer; the question is still open when the game is suspended.
    games.Screen().OnClickAnswerButton();
    games.Suspend();
    ASSERT_TRUE(games.Resume(Scene::FourCharacterIdiomWriteQuestion));
    auto& screen = games.Screen();
    // The phase has to come back from the suspend file. If it fell back to waiting for an answer,
    // a player could look, suspend, and then write the kanji for 20 points.
    EXPECT_EQ(screen.QuestionCondition()->answerPhase, Phase::enQuestionAnswerDisp);
    EXPECT_EQ(screen.watchAnswerButtonText->text(), u"パス");
    EXPECT_EQ(screen.QuestionCondition()->questionDispText.Value(), u"<color=red>一</color>石二鳥");
    games.WriteRight();
    games.Run(0.6f);
    const auto& state = *screen.QuestionCondition();
    EXPECT_EQ(state.GetIdiomWriteQuestionResultData(0)->answerType, AnswerType::eIncorrect);
    EXPECT_EQ(state.GetKanjiGameResultRecordDataClass()->ScoreValue(), 0);
    EXPECT_EQ(state.currentQuestionNo, 1);
}

// Stage 1 cleared, the app suspended on the result screen and ended; resumed there, the next stage
// takes its own retry snapshot, so a failed stage 2 continues at stage 2.
TEST(IdiomWriteStageTest, AResultScreenSuspendThenAFailedNextStageContinuesTheRightStage)
{
    IdiomWriteGames<Four> games;
    UserDataManager::Instance().UserData()->coin = 100;
    ASSERT_TRUE(games.OpenMenu());
    ASSERT_TRUE(games.StartChallenge());
    EXPECT_EQ(games.Screen().titleText->text(), u"チャレンジ1-1");
    ASSERT_TRUE(games.FinishStageRight());
    EXPECT_EQ(games.Result().ResultRecordData()->TotalScoreValue(), 200) << "100 points and the all-right 100";
    // The bonus is already in the record at this point, so the resumed screen must recognise it
    // and not add another 100, which would make 300.
    games.Suspend();
    ASSERT_TRUE(games.Resume(Scene::KanjiGameResult));
    EXPECT_EQ(games.Result().ResultRecordData()->TotalScoreValue(), 200) << "no second bonus";
    ASSERT_TRUE(games.Result().IsNextStageEnable());
    games.Result().OnClickNextSceneButton();
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::FourCharacterIdiomWriteQuestion));
    EXPECT_EQ(games.Screen().titleText->text(), u"チャレンジ2-1");
    // Read while stage 2 is open and unplayed, to see that the snapshot was renewed when the stage
    // began.
    const auto retry = Service<Four>()->LoadRetryCondition();
    ASSERT_TRUE(retry.IsDefined());
    // Index 1 is stage 2. A snapshot still at 0 would send the continue below back to stage 1.
    EXPECT_EQ(retry.Get()->challengeStageNo, 1);

    // In each question the first press shows the answer and the second passes it, so stage 2 ends
    // with no question right and counts as failed.
    for (int question = 0; question < 5; ++question) {
        games.Screen().OnClickAnswerButton();
        games.Screen().OnClickAnswerButton();
        games.Run(0.6f);
    }
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
    EXPECT_FALSE(games.Result().IsNextStageEnable());
    games.Result().OnClickContinueButton();
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::FourCharacterIdiomWriteQuestion));
    EXPECT_EQ(games.Screen().QuestionCondition()->challengeStageNo, 1);
    // The continue restores the run as it stood at the start of stage 2: the 200 of stage 1 are
    // kept and the failed attempt adds nothing.
    EXPECT_EQ(games.Screen().QuestionCondition()->GetKanjiGameResultRecordDataClass()->TotalScoreValue(), 200);
}

// A challenge stage whose play gave bonuses of its own (four-blank answers): the result screen adds
// only the all-right 100 to the run total, which already holds the stage's points and play bonus.
TEST(IdiomWriteStageTest, AChallengeStageAddsEachBonusToTheRunTotalOnce)
{
    IdiomWriteGames<Four> games;
    ASSERT_TRUE(games.OpenMenu());
    // The first two fields are the input, questions right and bonus gained in play; the last two
    // are the bonus and run total expected once the result has been prepared.
    struct Case {
        int correct;
        int playBonus;
        int bonus;
        int total;
    };
    // Five right: 100 points, bonus 40 + 100 = 140, total 240. Four right: 80 points, the bonus
    // stays at 20 because the all-right 100 is not earned, total 100.
    for (const Case& c : {Case {5, 40, 140, 240}, Case {4, 20, 20, 100}}) {
        IdiomWriteModeDataManager<Four> manager(true);
        manager.LoadQuestion();
        manager.KanjiQuestionChallengeModeStartInit(true);
        KanjiGameResultRecordData& record = *manager.ConditionClass()->GetKanjiGameResultRecordDataClass();
        // Fills the record as the judged answers of a stage would, 20 points each, without opening
        // the question screen.
        for (int i = 0; i < c.correct; ++i) {
            record.incrementQuestionCorrectNum();
            record.AddIdiomWriteQuizGameScoreValue(IdiomWriteAnswerType::eNormalCorrect, 0);
        }
        record.addBonusScore(c.playBonus);
        // Leaves 100 + 40 = 140 in the total for the first case, so only the all-right 100 may
        // still be added to reach 240.
        record.calcTotalScore(); // the stage end
        // The binding created next is handed no condition, so the stage has to be saved before it
        // is initialised.
        manager.SaveQuestionConditionData();
        auto binding = KanjiGameResultBindings::Create(Enums::KanjiGameType::FourCharacterIdiomWrite);
        KanjiGameResultRows rows;
        binding->Initialize(rows, false);
        EXPECT_EQ(binding->Record()->ScoreValue(), 20 * c.correct);
        EXPECT_EQ(binding->Record()->BonusScoreValue(), c.bonus) << c.correct << " right";
        EXPECT_EQ(binding->Record()->TotalScoreValue(), c.total) << "score plus bonus, " << c.correct << " right";
    }
}

// Third tab, four of five right: the game's bonus of 20 per four-blank answer, then the result
// screen's 20 per right answer, once, even when the screen is reopened from its suspend file.
TEST(IdiomWriteStageTest, TheAdvancedTabBonusIsGivenOnceAcrossAResultScreenResume)
{
    IdiomWriteGames<Four> games;
    ASSERT_TRUE(games.OpenMenu());
    games.MenuScreen().diffcultyToggles[2]->SetIsOn(true);
    EXPECT_EQ(games.MenuScreen().Difficulty(), Enums::Difficulty::Advanced);
    ASSERT_TRUE(games.StartPractice(1));
    EXPECT_EQ(games.Screen().QuestionCondition()->answerMojiNum, 4);
    // Shows and passes the first question, so that four of the five remain to be answered right.
    games.Screen().OnClickAnswerButton();
    games.Screen().OnClickAnswerButton();
    games.Run(0.6f);
    ASSERT_TRUE(games.FinishStageRight());
    // Run on both showings with the same numbers: 4 x 20 = 80 points, bonus 80 from play and 80
    // from the result, total 240. A result bonus given again on reopening would read 240 and 320.
    const auto check = [&games](const char* when) {
        const KanjiGameResultRecordData& record = *games.Result().ResultRecordData();
        EXPECT_EQ(record.ScoreValue(), 80) << when;
        EXPECT_EQ(record.BonusScoreValue(), 160) << when;
        EXPECT_EQ(record.TotalScoreValue(), 240) << when;
    };
    check("first shown");
    games.Suspend();
    ASSERT_TRUE(games.Resume(Scene::KanjiGameResult));
    check("reopened");
    EXPECT_EQ(games.Result().questionCorrectTypeList(), (std::vector<int> {2, 0, 0, 0, 0}));
}

TEST(IdiomWriteStageTest, TheMenuOffersTheSuspendOnceWithItsLabel)
{
    IdiomWriteGames<Three> games;
    ASSERT_TRUE(games.OpenMenu());
    ASSERT_TRUE(games.StartPractice(4));
    games.Suspend();
    // Opens the menu in place of calling Resume, so that the prompt is still there to be examined
    // and cancelled.
    ASSERT_TRUE(games.OpenMenu());
    games.world.Frames(1);
    // The popup is held through a more general type; the cast gives null when there is no popup or
    // it is of another kind, and the next line stops the test then.
    auto* prompt = dynamic_cast<ConfirmPopupWindow*>(games.MenuScreen().questionEndConfirmPopup.get());
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(IdiomWriteMenuStateController<Three>::ResumeMessage(*Service<Three>()->LoadCondition().Get()),
        u"三字熟語-5の中断データが\nあります。再開しますか？");
    // Declining deletes the suspend file, which is why the offer is made only once.
    prompt->OnCancel();
    EXPECT_FALSE(Service<Three>()->LoadCondition().IsDefined());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::ThreeCharacterIdiomWriteMenu));
}

TEST(IdiomWriteStageTest, ASuspendFileNamingAnotherSceneIsNotResumed)
{
    IdiomWriteGames<Four> games;
    FourCharacterIdiomWriteModeDataManager manager(false);
    manager.LoadQuestion();
    manager.KanjiQuestionNormalModeStartInit(0, 0, true);
    // The condition itself is an ordinary practice stage; only the scene stored with it is wrong,
    // being neither the question nor the result screen.
    Service<Four>()->SaveCondition(manager.ConditionClass(), Scene::Title);
    ASSERT_FALSE(games.Resume(Scene::FourCharacterIdiomWriteQuestion));
    EXPECT_TRUE(GameWorld::IsLoaded(Scene::FourCharacterIdiomWriteMenu));
    // The refused file is removed, so the menu does not offer it again on the next visit.
    EXPECT_FALSE(Service<Four>()->LoadCondition().IsDefined());
    // The resume flag must not stay in the memory store, where it would outlast the refused
    // attempt.
    EXPECT_FALSE(ApplicationMemoryStorageManager::Instance().Load<bool>(Keys::Common::IS_RESUME).IsDefined());
}

// Brings the game to its first practice question and hands its world to the shared back key check.
// It returns void because the ASSERT macros leave the function with a plain return.
template <class Condition>
void ExpectBackKeyOnTheQuestionScreen(const std::string& name)
{
    IdiomWriteGames<Condition> games;
    ASSERT_TRUE(games.OpenMenu());
    ASSERT_TRUE(games.StartPractice(0));
    ExpectBackKeyAsksAgainAfterACancel(games.world, name);
}

// Each call builds and destroys its own game, so the two never exist together. A failed ASSERT in
// the first call ends only that call, and the second game is still checked.
TEST(IdiomWriteStageTest, TheBackKeyAsksAsTheFinishButtonAndComesBackAfterACancel)
{
    ExpectBackKeyOnTheQuestionScreen<Four>("four");
    ExpectBackKeyOnTheQuestionScreen<Three>("three");
}

} // namespace
} // namespace game::test
