// The dictation menus: the totals and rate text, what each start leaves for the next scene, the resume
// prompt of a suspended test, and the review menu's counts.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"
#include "Controllers/DictationQuestion/DictationReviewQuestionMenuStateController.h"
#include "Controllers/DictationQuestion/RememberChoiceButtonCellController.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Entities/DictationQuestion/WriteQuestionScreen.h"
#include "Entities/User/UserData2.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/RememberQuestionData.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Models/DictationQuestion/UserReviewReadQuestion.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "UI/Button.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "game/Controllers/DictationQuestion/DictationMenus.h"

#include "AnalyticsClient.h"
#include "Utility/AnalyticsUtility.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Category = Enums::Category;
using Controller = DictationQuestionMenuStateController;

ApplicationMemoryStorageManager& Store() { return ApplicationMemoryStorageManager::Instance(); }
// Each test asks for the services only after building its DictationMenus, which boots the game.
std::shared_ptr<ReadWriteQuestionService> Records()
{
    return ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
}
std::shared_ptr<DictationQuestionTransactionService> Suspends()
{
    return ApplicationComponentManager::Instance().Get<DictationQuestionTransactionService>();
}

TEST(DictationQuestionMenuTest, RateTextRoundsHalvesToEven)
{
    // 12.5 and 13.5 both lie halfway and go to the even neighbour, 12 and 14. Rounding halves up
    // would give 13 for the first, so that row tells the two rules apart.
    const std::pair<float, std::u16string> cases[] {
        {0.0f, u"0％"}, {100.0f / 3, u"33％"}, {12.5f, u"12％"}, {13.5f, u"14％"}, {66.7f, u"67％"}, {100.0f, u"100％"}};
    for (const auto& [rate, text] : cases)
        EXPECT_EQ(Controller::RateText(rate), text) << rate;
}

TEST(DictationQuestionMenuTest, ShowsTheTotalsTheRateAndTheCoins)
{
    DictationMenus game(false);
    // Saved before the menu opens, because it is the opening that puts these values on the screen.
    auto status = Records()->LoadUserDictationQuestionStatus();
    status->SetDiagnoseCount(1234);
    status->SetTotalizerQuestionCount(3);
    status->SetTotalizerRightAnswerCount(1);
    Records()->SaveUserStatus(status);
    UserDataManager::Instance().UserData()->coin = 12345;
    ASSERT_TRUE(game.Open(Scenes::Type::DictationQuestionMenu));
    Controller& menu = game.Menu();
    EXPECT_EQ(menu.diagnoseCountText->text(), u"1,234回");
    // One right out of three is 33.33: the text is rounded to a whole number, while the slider
    // keeps the fraction.
    EXPECT_EQ(menu.rightAnswerPercentageText->text(), u"33％");
    EXPECT_NEAR(menu.rightAnswerPercentageSlider->value(), 33.33f, 0.01f);
    EXPECT_EQ(menu.coinCountText->text(), u"12,345枚");
    EXPECT_FALSE(menu.reviewButton->interactableInHierarchy()) << "both review lists are empty";
}

// With no answers the rate would be 0 divided by 0, so this pins the menu to a plain 0 in the text
// and on the slider.
TEST(DictationQuestionMenuTest, NothingAnsweredShowsZero)
{
    DictationMenus game(false);
    ASSERT_TRUE(game.Open(Scenes::Type::DictationQuestionMenu));
    EXPECT_EQ(game.Menu().rightAnswerPercentageText->text(), u"0％");
    EXPECT_EQ(game.Menu().rightAnswerPercentageSlider->value(), 0.0f);
    EXPECT_EQ(game.Menu().diagnoseCountText->text(), u"0回");
}

TEST(DictationQuestionMenuTest, EachStartLeavesItsKeysAndSlidesOn)
{
    // maxima tells whether the start also stores the two question limits, and next is the scene it
    // slides to.
    struct Case {
        const char* button;
        Category category;
        WriteQuestionScreen::Mode mode;
        bool maxima;
        Scenes::Type next;
    };
    const Case cases[] {
        {"TotalQuestionButton", Category::TotalQuestion, WriteQuestionScreen::Mode::KanjiReadQuestion, true,
            Scenes::Type::RememberQuestion},
        {"WriteQuestionButton", Category::WriteQuestion, WriteQuestionScreen::Mode::KanjiWriteQuestion, false,
            Scenes::Type::WriteQuestion},
        {"ReadQuestionButton", Category::ReadQuestion, WriteQuestionScreen::Mode::KanjiReadQuestion, false,
            Scenes::Type::WriteQuestion},
    };
    for (const Case& c : cases) {
        // A new game for each start, so that each one is pressed on a freshly opened menu.
        DictationMenus game(false);
        ASSERT_TRUE(game.Open(Scenes::Type::DictationQuestionMenu));
        game.Press(c.button);
        game.world.Settle();
        ASSERT_TRUE(GameWorld::IsLoaded(c.next)) << c.button;
        // The memory question takes only the category; the rest waits for the question screen.
        if (c.next == Scenes::Type::WriteQuestion)
            EXPECT_EQ(Store().PopLoad<Category>(Keys::Question::CATEGORY).GetOrElse(Category::Brank), c.category);
        else
            EXPECT_EQ(game.Memory().Condition()->category, c.category);
        // The total test stores the read mode although it goes to the memory question first. That
        // screen leaves the key alone, so it is still there to be popped.
        EXPECT_EQ(Store().PopLoad<WriteQuestionScreen::Mode>(Keys::Question::QUESTION_MODE).Get(), c.mode) << c.button;
        // 0 is the fallback for a key that is not there. The total test must store 8 for each
        // kind, and the two single starts must store no limit at all.
        EXPECT_EQ(Store().PopLoad<std::int32_t>(Keys::Question::READ_QUESTION_MAX).GetOrElse(0), c.maxima ? 8 : 0);
        EXPECT_EQ(Store().PopLoad<std::int32_t>(Keys::Question::WRITE_QUESTION_MAX).GetOrElse(0), c.maxima ? 8 : 0);
    }
}

// The names of the start events of a total test started from the menu after diagnoseCount tests.
std::vector<std::string> TotalStartEvents(int diagnoseCount)
{
    // The events are read back from the file that the client writes into the game's own data
    // folder, so the file has to be read before game goes out of scope.
    DictationMenus game(false);
    platform::AnalyticsClient client(game.world.dataFolder.path / "events.jsonl");
    AnalyticsUtility::SetClient(&client);
    auto status = Records()->LoadUserDictationQuestionStatus();
    status->SetDiagnoseCount(diagnoseCount);
    Records()->SaveUserStatus(status);
    EXPECT_TRUE(game.Open(Scenes::Type::DictationQuestionMenu));
    // Opening the menu may have logged events of its own. Deleting the file leaves only what the
    // press writes.
    std::filesystem::remove(client.File());
    game.Press("TotalQuestionButton");
    // The utility holds a plain pointer to a local object, so it is cleared before the function
    // returns.
    AnalyticsUtility::SetClient(nullptr);
    std::vector<std::string> names;
    std::ifstream in(client.File());
    // The file holds one JSON object per line, with the name under "event".
    for (std::string line; std::getline(in, line);) {
        const std::string name = nlohmann::json::parse(line)["event"].get<std::string>();
        if (name != "screen_visit") // the slide's own
            names.push_back(name);
    }
    return names;
}

TEST(DictationQuestionMenuTest, OnlyTheFirstTotalTestStartsTheTutorial)
{
    // The count is of tests taken before this one: 0 makes it the first, which logs the tutorial
    // start after the game start, while 1 is enough to leave it out.
    EXPECT_EQ(TotalStartEvents(0), (std::vector<std::string> {"game_start", "tutorial_start"}));
    EXPECT_EQ(TotalStartEvents(1), (std::vector<std::string> {"game_start"}));
}

// A total test suspended in its recall half.
std::shared_ptr<DictationQuestionCondition> SuspendRecall()
{
    // The fields have to agree with each other. Eight kanji are to be recalled and fifteen
    // offered; two are answered, 一 and 右, with the buttons 0 and 1 used for them, so the answer
    // index stands at 2, the next place to fill.
    auto condition = std::make_shared<DictationQuestionCondition>();
    condition->category = Category::TotalQuestion;
    condition->rememberKanjiList.AddRange(std::vector<std::u16string> {u"一", u"右", u"雨", u"円", u"王", u"音", u"下", u"火"});
    condition->rememberKanjiIndexList.AddRange(std::vector<int> {0, 1, 2, 3, 4, 5, 6, 7});
    for (int i = 0; i < 15; ++i)
        condition->rememberChoiceKanjiList[static_cast<std::size_t>(i)] = RememberQuestionData::Kanji.substr(static_cast<std::size_t>(i), 1);
    condition->rememberCurrentAnswerList.AddRange(std::vector<std::u16string> {u"一", u"右"});
    condition->rememberCurrentChoicedIndexList.AddRange(std::vector<int> {0, 1});
    condition->rememberCurrentAnswerIndex = 2;
    // The scene is saved with the condition, and it is the one that accepting the prompt opens
    // again.
    Suspends()->SaveCondition(condition, Scenes::Type::RememberQuestion);
    return condition;
}

TEST(DictationQuestionMenuTest, AcceptingTheResumePromptReopensTheRecallWhereItStood)
{
    DictationMenus game(false);
    // Has to come before the menu opens, since the prompt appears as part of opening it.
    SuspendRecall();
    ASSERT_TRUE(game.Open(Scenes::Type::DictationQuestionMenu));
    ConfirmPopupWindow* prompt = game.Confirm();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->description->text(), u"Quorrinの中断データが\nあります。再開しますか？");
    prompt->OnOk();
    game.world.Settle();
    // Accepting uses the saved test up, so it cannot be offered again the next time the menu
    // opens.
    EXPECT_FALSE(Suspends()->LoadCondition().IsDefined()) << "the file goes once the prompt has closed";
    ASSERT_TRUE(GameWorld::IsLoaded(Scenes::Type::RememberQuestion));
    EXPECT_EQ(game.Memory().State(), RememberQuestionSceneStateController::RememberState::AnswerEntryView);
    RememberAnswerEntryViewController& recall = game.Recall();
    EXPECT_EQ(game.Memory().Condition()->rememberCurrentAnswerIndex, 2);
    // Button 0 was used for the first answer and has to come back disabled, while button 2 was not
    // chosen yet and has to accept a press.
    EXPECT_FALSE(recall.rememberChoiceButtonCells[0]->button->interactableInHierarchy());
    EXPECT_TRUE(recall.rememberChoiceButtonCells[2]->button->interactableInHierarchy());
}

TEST(DictationQuestionMenuTest, DecliningTheResumePromptDiscardsTheTest)
{
    DictationMenus game(false);
    SuspendRecall();
    ASSERT_TRUE(game.Open(Scenes::Type::DictationQuestionMenu));
    ASSERT_NE(game.Confirm(), nullptr);
    game.Confirm()->OnCancel();
    game.world.Settle();
    // Declining removes the saved test as well, and the game stays on the menu.
    EXPECT_FALSE(Suspends()->LoadCondition().IsDefined());
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::DictationQuestionMenu));
    EXPECT_FALSE(GameWorld::IsLoaded(Scenes::Type::RememberQuestion));
    // Deleting the file is not enough: a condition left in the memory store would send the new
    // test straight to the recall. Reaching FirstView shows that none was.
    game.Press("TotalQuestionButton");
    game.world.Settle();
    EXPECT_EQ(game.Memory().State(), RememberQuestionSceneStateController::RememberState::FirstView)
        << "the total test starts again from the memory display";
}

TEST(DictationQuestionMenuTest, ReviewMenuCountsItsListsAndRefusesAnEmptyOne)
{
    DictationMenus game(false);
    auto reads = Records()->LoadUserReviewReadQuestion();
    // Three read entries that differ only in their last value. The write list stays empty, so the
    // two halves of the review menu can be told apart.
    for (int i = 0; i < 3; ++i)
        reads->ReviewDatas().Add(
            std::make_shared<UserReviewDictationQuestion::ReviewData>(Enums::DictationQuestionMode::Read, 2, i));
    Records()->SaveUserReviewReadQuestion(reads);
    ASSERT_TRUE(game.Open(Scenes::Type::DictationQuestionMenu));
    // One list with entries is enough to enable the review button; it is disabled only when both
    // are empty.
    EXPECT_TRUE(game.Menu().reviewButton->interactableInHierarchy());
    game.Press("ReviewQuestionButton");
    game.world.Settle();
    ASSERT_TRUE(GameWorld::IsLoaded(Scenes::Type::DictationReviewQuestionMenu));
    auto& review = *game.world.headless.FindComponent<DictationReviewQuestionMenuStateController>(
        "DictationReviewQuestionMenuStateController");
    EXPECT_EQ(review.readCountText->text(), u"3問");
    EXPECT_EQ(review.writeCountText->text(), u"0問");
    EXPECT_TRUE(review.reviewReadQuestionButton->interactableInHierarchy());
    EXPECT_FALSE(review.reviewWriteQuestionButton->interactableInHierarchy());
    EXPECT_FALSE(review.reviewWriteListButton->interactableInHierarchy());

    // The button is disabled, so the handler is called directly to reach its own check: with an
    // empty list it must show the message and not start a review.
    review.OnClickWriteQuestionButton();
    ASSERT_NE(game.Simple(), nullptr);
    EXPECT_EQ(game.Simple()->description->text(), u"書き問題の\nチェックデータはありません。");
    // The message is closed before the next start is tried.
    game.Simple()->OnOk();
    review.OnClickReadQuestionButton();
    game.world.Settle();
    // The read review goes to the same question screen as a plain read test; the category left in
    // the store is what marks it as a review.
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::WriteQuestion));
    EXPECT_EQ(Store().PopLoad<Category>(Keys::Question::CATEGORY).GetOrElse(Category::Brank),
        Category::ReviewReadQuestion);
}

} // namespace
} // namespace game::test
