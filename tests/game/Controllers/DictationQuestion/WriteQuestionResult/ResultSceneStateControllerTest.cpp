/*
 * Checks what the result scene does with a finished test: the awards and texts it shows, the
 * review lists it changes, and what it leaves in the memory store and files for the scene that
 * follows. Each test builds a played condition with ResultScreen::Play, opens the scene with it
 * and then reads the controller, the store or the files. The player, the store and the services
 * are reached through singletons, so awards are measured as differences from the values before
 * opening. Settings that the scene reads while opening, such as hidden ads or the review switches,
 * have to be made before Open.
 */
#include "Ad/AdExchangeInterstitial.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingCellController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingListController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingUIController.h"
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultItemCellController.h"
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultItemListController.h"
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultTotalRaderChartController.h"
#include "Controllers/Overlay/ImageFadeController.h"
#include "Core/GameObject.h"
#include "Data/File/DictationQuestion/UserReviewWriteQuestions.h"
#include "Data/File/DictationQuestion/UserTotalQuestionResults.h"
#include "Data/File/DictationQuestion/UserWriteQuestionResults.h"
#include "Data/PreferenceData.h"
#include "Entities/DictationQuestion/WriteQuestionScreen.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/UserReviewReadQuestion.h"
#include "Models/DictationQuestion/UserReviewWriteQuestion.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "UI/Text.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "UI/Toggle.h"
#include "UI/UISystem.h"
#include "Views/RadarChart/RadarChart.h"
#include "game/Controllers/DictationQuestion/WriteQuestionResult/ResultScreen.h"
#include "game/Support/TempPreferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {
using Category = Enums::Category;
using Scenes = SceneTransitionManager::Scenes;

// The store that scenes use to pass values on. The tests look into it both for keys that must be
// left behind and for keys that must be gone.
ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }
// Looks up the user data on every call, so a value read after a scene change is the current one.
// It needs user data to exist, since the result is dereferenced without a check.
UserData2& Player() { return *UserDataManager::Instance().UserData(); }
// Returns a copy, so the text can still be compared after its scene has gone.
std::u16string TextOf(const engine::Ref<engine::Text>& text) { return text->text(); }

// Both the level and the index must match. The questions that the read test below plays are found
// at level 3, with their place in the test as the index: its second answer is index 1.
bool Marks(const UserReviewDictationQuestion& review, std::int32_t index)
{
    return review.ReviewDatas().Exists(
        [index](const auto& data) { return data->Level() == 3 && data->Index() == index; });
}

class ResultSceneStateControllerTest : public ::testing::Test {
protected:
    // Declared before the screen, so the temporary preferences are in place when the screen is
    // built and are removed only after it has been destroyed.
    TempPreferences preferences;
    ResultScreen result;
};

// The three cases open the scene with the same played answers and differ only in the two flags, so
// a difference in awards can come only from the way of entry.
TEST_F(ResultSceneStateControllerTest, MilesCoinsAndTheGameOverOnlyOnTheFirstEntryAfterATest)
{
    struct Case {
        const char* entry;
        bool isResume, isCheck;
        int miles, coins, gameOvers;
    };
    // A write test of 6 right out of 8: 75 points, 12 miles and a coin.
    const std::vector<Case> cases {
        {"after the test", false, false, 12, 1, 1},
        {"resumed from the menu", true, false, 0, 0, 0},
        {"back from a check", false, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The cases share one player, whose totals grow in the first case; taking the values
        // before each opening keeps the cases independent.
        const int miles = Player().Mile(), coins = Player().Coin(), gameOvers = result.GameOverEvents();
        auto condition = ResultScreen::Play(Category::WriteQuestion, {}, {true, true, false, true, true, true, false, true});
        ResultSceneStateController& screen = result.Open(condition, c.isResume, c.isCheck);
        EXPECT_EQ(Player().Mile() - miles, c.miles) << c.entry;
        EXPECT_EQ(Player().Coin() - coins, c.coins) << c.entry;
        EXPECT_EQ(result.GameOverEvents() - gameOvers, c.gameOvers) << c.entry;
        // The 12 miles earned are shown in all three cases, also when nothing is added. Only the
        // total after the slash is the player's current one.
        EXPECT_EQ(TextOf(screen.mileText), TextFormat::Format(u"獲得マイル/合計  12mi/{0}mi", Player().Mile())) << c.entry;
        // Both entry flags are used up by the opening; one left behind would make the next result
        // look like a resumed or checked one.
        EXPECT_FALSE(Memory().Exists(Keys::Common::IS_RESUME));
        EXPECT_FALSE(Memory().Exists(Keys::Question::RESULT_IS_CHECK));
        EXPECT_TRUE(Memory().Exists(Keys::Question::DICTATION_QUESTION_CONDITION)) << "left for a check to come back to";
    }
}

TEST_F(ResultSceneStateControllerTest, TheTotalTestShowsItsDegreeCommentAndRadarChart)
{
    // Six of eight are right in each half, 12 of 16 together, which gives the 75点 expected below.
    auto condition = ResultScreen::Play(Category::TotalQuestion, {true, true, true, false, true, true, false, true},
        {true, false, true, true, true, false, true, true});
    condition->useEraseCount = 5;
    condition->rememberPoint = 56;
    condition->readQuestionLastLevel = 4;
    condition->writeQuestionLastLevel = 5;
    // Called after the counts and levels are filled in, so that the degree and comment are worked
    // out from the final values. The screen must show the same two texts.
    condition->Diagnose();
    ResultSceneStateController& screen = result.Open(condition);

    EXPECT_EQ(TextOf(screen.resultPointText), u"漢字力 75点 記憶力 70点");
    EXPECT_EQ(TextOf(screen.rankText), condition->GetDegree());
    EXPECT_EQ(TextOf(screen.diagnoseText), condition->GetDiagnoseComment());
    EXPECT_EQ(TextOf(screen.reviewCategoryText), u"");
    for (const auto& view : screen.totalResultViews)
        EXPECT_TRUE(view->activeSelf());
    const RadarChart& chart = *screen.raderChartController->raderChart;
    // The first three axes are the 75 percent of right answers. The fourth falls with erasures: 5
    // of them give (3 - 5/12) / 3, about 0.86, and none would give 1. The last is the memory
    // score, where 56 points come out as 70点, so 0.7. The float divisor matters, as 5 / 12 in
    // integers would be 0.
    const std::vector<float> axes {0.75f, 0.75f, 0.75f, (3 - 5 / 12.0f) / 3, 0.7f};
    for (int axis = 0; axis < RadarChart::AxisCount; ++axis)
        EXPECT_NEAR(chart.Value(axis), axes[static_cast<std::size_t>(axis)], 1e-5f) << "axis " << axis;
    // Eight reading and eight writing answers share one list.
    EXPECT_EQ(screen.resultItemListController->ItemCount(), 16);
}

TEST_F(ResultSceneStateControllerTest, AWriteTestEndingAtTheTopLevelAfterAWatchedAnswerShowsTheGradeBelow)
{
    auto condition = ResultScreen::Play(Category::WriteQuestion, {}, {true, true, false, true, true, true, false, true});
    // Level 10 with one watched answer is reported as 9, and the rank text is built from that
    // lowered level and not from the one in the condition.
    condition->currentLevel = 10;
    condition->useWatchAnswerCount = 1;
    ResultSceneStateController& screen = result.Open(condition);
    EXPECT_EQ(screen.GetReadWriteLastLevel(), 9);
    EXPECT_EQ(TextOf(screen.rankText), u"書き" + DictationQuestionDiagnose::GradeOf(9));
    EXPECT_EQ(TextOf(screen.resultPointText), TextFormat::Format(u"8問中6問正解{0}点", condition->Point()));
    // The views that the total test shows stay hidden after a write test.
    for (const auto& view : screen.totalResultViews)
        EXPECT_FALSE(view->activeSelf());
}

TEST_F(ResultSceneStateControllerTest, AutomaticReviewMarksAndTogglesChangeTheListsSavedOnlyOnLeaving)
{
    // Both automatic switches are on: one marks wrong answers for review, the other takes right
    // answers off. They are set before the scene opens because it applies them while opening.
    PreferenceData::SetAutoReivewOn(true);
    PreferenceData::SetAutoReivewOff(true);
    auto& service = *ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    auto condition = ResultScreen::Play(Category::ReadQuestion, {true, false, true}, {});
    // Puts the first question on the stored list beforehand. It was answered right, so its removal
    // can be seen only if it was there. It has to be saved before Open, since the scene works from
    // the stored list.
    auto stored = service.LoadUserReviewReadQuestion();
    service.AddListOfUserReviewReadQuestion(*stored, *condition->readQuestionAnswers[0]);
    service.SaveUserReviewReadQuestion(stored);

    ResultSceneStateController& screen = result.Open(condition);
    // A reference to the screen's own list, so each toggle below shows in it without another
    // lookup.
    const UserReviewReadQuestion& review = *screen.UserReviewRead();
    EXPECT_FALSE(Marks(review, 0)) << "a right answer is taken off";
    EXPECT_TRUE(Marks(review, 1)) << "a wrong answer is marked";
    EXPECT_FALSE(Marks(review, 2));
    ResultItemListController& list = *screen.resultItemListController;
    ASSERT_EQ(list.ItemCount(), 3);
    EXPECT_TRUE(list.Cell(1)->reviewToggle->isOn());
    EXPECT_FALSE(list.Cell(2)->reviewToggle->isOn());

    // Row 2 is switched on and off again and must end unmarked. Row 1 is switched off and on and
    // must end marked once: the count of 1 shows that switching on again adds no duplicate.
    list.Cell(2)->reviewToggle->SetIsOn(true);
    EXPECT_TRUE(Marks(review, 2));
    list.Cell(2)->reviewToggle->SetIsOn(false);
    list.Cell(1)->reviewToggle->SetIsOn(false);
    list.Cell(1)->reviewToggle->SetIsOn(true);
    EXPECT_EQ(review.ReviewDatas().Count(), 1);
    EXPECT_TRUE(Marks(review, 1));
    // The read list already has a file from the setup above, so it couldn't show whether anything
    // was saved. The file of the write list doesn't exist yet and appears only when the screen is
    // left, even after a read test.
    EXPECT_FALSE(ApplicationComponentManager::Instance().Get<UserReviewWriteQuestions>()->Exists())
        << "nothing written before leaving";
    screen.OnClickNextButton();
    EXPECT_TRUE(ApplicationComponentManager::Instance().Get<UserReviewWriteQuestions>()->Exists());
}

TEST_F(ResultSceneStateControllerTest, TheNextButtonEntersTheRankingAndSlidesToTheScoreRanking)
{
    // With ads hidden there is no ad notice and no interstitial flag, and Next slides to the
    // ranking. The test after this one covers the way with ads.
    ResultScreen::HideAds();
    auto condition = ResultScreen::Play(Category::TotalQuestion, {true, true, false, true}, {true, false, true, true});
    condition->rememberPoint = 40;
    condition->Diagnose();
    ResultSceneStateController& screen = result.Open(condition);
    EXPECT_FALSE(screen.nextAdInfoObj->activeSelf());
    EXPECT_FALSE(Memory().Exists(Keys::Common::IS_SHOW_AD_INTERSTITIAL));
    auto& transactions = *ApplicationComponentManager::Instance().Get<DictationQuestionTransactionService>();
    // Stores the condition as a suspended test, so that its removal by the next button can be
    // seen.
    transactions.SaveCondition(condition, Scenes::Type::WriteQuestionResult);

    ASSERT_TRUE(engine::HeadlessEngine::Tap(*result.world.headless.Find("NextButton")));
    // One frame lets the tap run. The checks down to IsTransition are made while the slide is
    // still under way, so the ranking row and the flags are there before the next scene has taken
    // over.
    result.world.Frames(1);
    EXPECT_FALSE(Memory().Exists(Keys::Question::DICTATION_QUESTION_CONDITION));
    EXPECT_FALSE(transactions.LoadCondition().IsDefined()) << "the suspend file is gone";
    // A missing key reads as false here, so the check fails both when the flag is absent and when
    // it is off.
    EXPECT_TRUE(Memory().Load<bool>(Keys::Common::IS_ENTRY_RANKING).GetOrElse(false));
    EXPECT_EQ(Memory().Load<Category>(Keys::Common::CATEGORY).GetOrElse(Category::Brank), Category::TotalQuestion);
    // The list starts empty, so the one row in it is the one just entered. Its points and degree
    // come from the condition and its name from the player.
    const auto ranking = ApplicationComponentManager::Instance().Get<UserTotalQuestionResults>()->SelectAll();
    ASSERT_EQ(ranking->Count(), 1);
    EXPECT_EQ((*ranking)[0]->Point(), condition->Point());
    EXPECT_EQ((*ranking)[0]->UserName(), Player().UserName());
    EXPECT_EQ((*ranking)[0]->Degree(), condition->GetDegree());
    EXPECT_TRUE(GameWorld::Transitions().IsTransition());
    result.world.Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::ScoreRanking));
    EXPECT_FALSE(GameWorld::IsLoaded(Scenes::Type::WriteQuestionResult));
}

TEST_F(ResultSceneStateControllerTest, WhileAdsAreShownTheInterstitialIsRequestedAndANoScoreStaysOut)
{
    // No answer is right, so the score is zero and nothing may enter the ranking.
    auto condition = ResultScreen::Play(Category::WriteQuestion, {}, {false, false, false});
    ResultSceneStateController& screen = result.Open(condition);
    EXPECT_TRUE(screen.nextAdInfoObj->activeSelf());
    // The interstitial is flagged and its loading started as soon as the result opens, before Next
    // is pressed, so it has time to load while the player reads the result.
    EXPECT_TRUE(Memory().Load<bool>(Keys::Common::IS_SHOW_AD_INTERSTITIAL).GetOrElse(false));
    EXPECT_TRUE(AdExchangeInterstitial::Instance().IsLoadStart());

    // Without an entry flag in the store the ranking opens for browsing. It is still the next
    // scene, even when no row was entered.
    screen.OnClickNextButton();
    EXPECT_FALSE(Memory().Exists(Keys::Common::IS_ENTRY_RANKING));
    EXPECT_EQ(ApplicationComponentManager::Instance().Get<UserWriteQuestionResults>()->SelectAll()->Count(), 0);
    EXPECT_TRUE(result.world.RunUntil([] { return GameWorld::Fade().isInFade(); }, 10)) << "a fade, not the slide";
    result.world.Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::ScoreRanking));
}

TEST_F(ResultSceneStateControllerTest, AReviewTestEndsAtTheReviewMenu)
{
    ResultScreen::HideAds();
    const int miles = Player().Mile();
    // Two of three right give two miles, and the result is shown as a count without points. The
    // button reads 終了 because the way leads back to the review menu and not to the ranking.
    auto condition = ResultScreen::Play(Category::ReviewWriteQuestion, {}, {true, false, true});
    ResultSceneStateController& screen = result.Open(condition);
    EXPECT_EQ(Player().Mile() - miles, 2) << "a mile per right answer";
    EXPECT_EQ(TextOf(screen.reviewCategoryText), u"チェック問題 書き");
    EXPECT_EQ(TextOf(screen.reviewResultText), u"3問中2問正解");
    EXPECT_EQ(TextOf(screen.resultPointText), u"");
    EXPECT_EQ(TextOf(screen.nextButtonText), u"終了");
    EXPECT_FALSE(Memory().Exists(Keys::Common::IS_SHOW_AD_INTERSTITIAL));

    screen.OnClickNextButton();
    result.world.Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::DictationReviewQuestionMenu));
    EXPECT_FALSE(Memory().Exists(Keys::Common::IS_ENTRY_RANKING));
}

TEST_F(ResultSceneStateControllerTest, ARowOpensItsQuestionAsACheckAndTheWayBackAwardsNothing)
{
    ResultScreen::HideAds();
    auto condition = ResultScreen::Play(Category::WriteQuestion, {}, {true, false, true});
    result.Open(condition);
    // Taken after the first opening has paid its miles, so that the comparison at the end covers
    // only the way back from the check.
    const int miles = Player().Mile();
    // Row indices start at 0 while the number shown starts at 1, so Cell(1) is the question titled
    // 2., the one answered wrong.
    ResultItemCellController& row = *result.screen().resultItemListController->Cell(1);
    EXPECT_EQ(row.noText->text(), u"2.");
    EXPECT_NE(row.questionText->text().find(u"<color=blue>"), std::u16string::npos);
    ASSERT_TRUE(engine::HeadlessEngine::Tap(row.gameObject()));
    result.world.Frames(1);
    // The mode and the question are handed to the question scene through the store. The comparison
    // is between shared pointers, so it must be the very question object of the played answer and
    // not an equal copy.
    EXPECT_EQ(Memory().Load<WriteQuestionScreen::Mode>(Keys::Question::QUESTION_MODE).Get(),
        WriteQuestionScreen::Mode::KanjiWriteCheck);
    EXPECT_EQ(Memory().Load<std::shared_ptr<WriteQuestion>>(Keys::Question::CHECK_WRITE_QUESTION).Get(),
        condition->writeQuestionAnswers[1]->writeQuestion);
    // The first tap has already started the move. A second one must not replace the stored
    // question, or the scene sliding in would show another one than the row that was tapped.
    result.screen().resultItemListController->Cell(2)->OnClickCell(); // a second row while the check slides in
    EXPECT_EQ(Memory().Load<std::shared_ptr<WriteQuestion>>(Keys::Question::CHECK_WRITE_QUESTION).Get(),
        condition->writeQuestionAnswers[1]->writeQuestion);
    result.world.Settle();
    ASSERT_TRUE(GameWorld::IsLoaded(Scenes::Type::WriteQuestion));

    // The check goes back with the play state left in the store.
    GameWorld::Transitions().LoadAsyncAdditive(
        Scenes::Type::WriteQuestionResult, SceneTransitionManager::TransitionType::Type::Left);
    // The scene is loaded again without a call to Open, so its answers can come only from the
    // condition kept in the store.
    result.world.Settle();
    EXPECT_TRUE(result.screen().IsReturnCheck());
    EXPECT_EQ(Player().Mile(), miles);
    // Two of three is 66.7 percent, shown rounded to 67. The full text shows that the earlier
    // result has been restored, while the miles stay as they were.
    EXPECT_EQ(TextOf(result.screen().resultPointText), u"3問中2問正解67点");
}

TEST_F(ResultSceneStateControllerTest, GoingToTheBackgroundKeepsThePlayStateUntilTheAppComesBack)
{
    ResultSceneStateController& screen =
        result.Open(ResultScreen::Play(Category::ReadQuestion, {false, true}, {}));
    auto& transactions = *ApplicationComponentManager::Instance().Get<DictationQuestionTransactionService>();
    // Pausing writes the condition to the suspend file together with the scene it belongs to, so a
    // later start could find the result again.
    screen.OnAppPause(true);
    const auto saved = transactions.LoadCondition();
    ASSERT_TRUE(saved.IsDefined());
    EXPECT_EQ(saved.Get()->sceneType, Scenes::Type::WriteQuestionResult);
    // Coming back removes the file. The play state is still in memory, and a file left over would
    // offer a finished test for resuming.
    screen.OnAppPause(false);
    EXPECT_FALSE(transactions.LoadCondition().IsDefined());
}

// Stands outside the fixture because it builds ResultScreen with a scene list of its own. The
// temporary preferences again come before the screen. It follows a row through both scenes:
// entered by the result, then shown by the ranking.
TEST(ResultToScoreRankingTest, TheEnteredRowIsTheRankingsBlinkingNewestRow)
{
    TempPreferences preferences;
    ResultScreen result({Scenes::Type::Title, Scenes::Type::WriteQuestion});
    ResultScreen::HideAds();
    // A count of 1 marks the how-to page as already opened, so that it doesn't come up over the
    // ranking.
    UserDataManager::Instance().SetOpendOperatingInstruction(
        engine::ToUtf16(SceneOperatingInstructionController::Pages::ScoreRanking), 1);
    auto condition = ResultScreen::Play(Category::WriteQuestion, {}, {true, true, false, true});
    result.Open(condition);
    ASSERT_TRUE(engine::HeadlessEngine::Tap(*result.world.headless.Find("NextButton")));
    // One frame runs the tap and starts the move; Settle then waits for it to end, so the ranking
    // controller can be found.
    result.world.Frames(1);
    result.world.Settle();
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scenes::Type::ScoreRanking));
    auto* ranking = engine::Object::FindObjectOfType<ScoreRankingUIController>();
    ASSERT_NE(ranking, nullptr);
    // The ranking was empty before, so the entered row stands at the top.
    ScoreRankingCellController& top = *ranking->listController->Cells()[0];
    EXPECT_EQ(top.userNameText->text(), Player().UserName());
    // Searches for the number inside the text, because the row shows the points together with
    // their unit.
    EXPECT_NE(top.pointText->text().find(TextFormat::Format(u"{0}", condition->Point())), std::u16string::npos);
    EXPECT_TRUE(top.button->interactableSelf()) << "the newest row can be renamed";
}

} // namespace
} // namespace game::test
