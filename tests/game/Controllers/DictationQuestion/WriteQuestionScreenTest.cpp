// The question screen's loading by what the previous scene left, its titles, the walk from question to
// question to the end of each test, leaving, and suspending.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Widgets/BackgroundImageController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Data/PreferenceData.h"
#include "Entities/DictationQuestion/DictationQuestionAnswerHistory.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/ListJson.h"
#include "Json/JsonUtility.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/UserReviewWriteQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::test {
namespace {

using Mode = QuestionScreen::Mode;
using State = QuestionScreen::State;
using Scenes = QuestionScreen::Scenes;
using Category = Enums::Category;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }

// The component is dereferenced unchecked, so it has to be registered by then; the tests here
// build their QuestionScreen before calling this.
DictationQuestionTransactionService& Transactions()
{
    return *ApplicationComponentManager::Instance().Get<DictationQuestionTransactionService>();
}

// A question made from JSON alone, outside the level lists. In its markup 漢字 is the text to write
// and かんじ its reading, and the check test expects exactly 漢字 as the answer.
std::shared_ptr<WriteQuestion> CheckedWrite()
{
    return std::make_shared<WriteQuestion>(
        engine::JsonUtility::FromJson<WriteQuestion>(R"({"question":"[(漢字):{かんじ}]を書く"})"));
}

std::shared_ptr<ReadQuestion> CheckedRead()
{
    return std::make_shared<ReadQuestion>(
        engine::JsonUtility::FromJson<ReadQuestion>(R"({"question":"[(漢字):{かんじ}]を読む"})"));
}

// Answers the question on screen right and waits for the next one (or the end of the test).
void AnswerAndWait(QuestionScreen& screen)
{
    // The next question comes after the right mark has been shown and held, so the world runs for
    // both times; the extra 0.05 s carries it past the boundary.
    screen.AnswerRight();
    screen.world.Run(WriteQuestionUIController::RightAnswerMarkSeconds +
        WriteQuestionUIController::RightAnswerHoldSeconds + 0.05f);
}

// Gives each entry its own level and index so that the order can be told from either: three
// entries are (3, 0), (4, 3) and (5, 6).
void SaveWriteReviewList(int entries)
{
    auto list = std::make_shared<UserReviewWriteQuestion>();
    for (int i = 0; i < entries; ++i)
        list->ReviewDatas().Add(std::make_shared<UserReviewDictationQuestion::ReviewData>(
            Enums::DictationQuestionMode::Write, 3 + i, 3 * i));
    ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>()->SaveUserReviewWriteQuestion(list);
}

TEST(WriteQuestionScreenTest, TitlesPerCategoryAndCheck)
{
    struct Case {
        Category category;
        Mode mode;
        const char16_t* title;
    };
    const Case cases[] {
        {Category::TotalQuestion, Mode::KanjiReadQuestion, u"総合漢字力1問目"},
        {Category::WriteQuestion, Mode::KanjiWriteQuestion, u"書き漢字力1問目"},
        {Category::ReadQuestion, Mode::KanjiReadQuestion, u"読み漢字力1問目"},
        {Category::ReviewWriteQuestion, Mode::KanjiWriteQuestion, u"書きチェック1問目"},
    };
    for (const Case& c : cases) {
        // Built inside the loop, so each category opens on a screen of its own and not on one
        // already holding a question.
        QuestionScreen screen;
        // The review row needs a stored list to ask from; saving it for each row keeps the loop
        // uniform.
        SaveWriteReviewList(2);
        screen.OpenTest(c.category, c.mode);
        EXPECT_EQ(screen.ui().titleText->text(), c.title) << static_cast<int>(c.category);
        EXPECT_EQ(screen.condition().currenState, State::AnswerEntry);
    }
    QuestionScreen screen;
    // A check is opened from three keys, the mode, the category and the question itself, so it is
    // set up by hand here and not through OpenTest.
    Memory().Save(Keys::Question::QUESTION_MODE, Mode::KanjiReadCheck);
    Memory().Save(Keys::Question::CATEGORY, Category::ReviewReadQuestion);
    Memory().Save(Keys::Question::CHECK_READ_QUESTION, CheckedRead());
    ASSERT_TRUE(screen.Open());
    EXPECT_EQ(screen.ui().titleText->text(), u"問題確認 読み");
    EXPECT_FALSE(screen.ui().watchAnswerButton->gameObject().activeSelf()) << "no answer button in a check";
}

TEST(WriteQuestionScreenTest, WriteCheckFromTheReviewListCompletesOnItsFirstCharacterAndReturns)
{
    QuestionScreen screen;
    // Sets the scene to come back to, which the end of the test expects to be loaded again.
    screen.StartFrom(Scenes::Type::DictationReviewQuestionList);
    Memory().Save(Keys::Question::QUESTION_MODE, Mode::KanjiWriteCheck);
    Memory().Save(Keys::Question::CATEGORY, Category::ReviewWriteQuestion);
    Memory().Save(Keys::Question::CHECK_WRITE_QUESTION, CheckedWrite());
    Memory().Save(Keys::Question::READ_QUESTION_MAX, 8);
    ASSERT_TRUE(screen.Open());
    EXPECT_EQ(screen.ui().titleText->text(), u"問題確認 書き");
    EXPECT_EQ(screen.condition().currentAnswer, u"漢字") << "the check starts from the answer itself";
    EXPECT_EQ(screen.condition().currentLevel, 0) << "a check keeps the level";
    EXPECT_FALSE(Memory().Exists(Keys::Question::READ_QUESTION_MAX)) << "the maxima are taken out all the same";

    // 漢 is just the first of the answer's two characters, yet the state moves to JudgeView at
    // once; the check does not wait for 字.
    screen.Recognise(u"漢");
    EXPECT_EQ(screen.condition().currenState, State::JudgeView);
    // Lets the judgement play out first, then lets the scene change it starts come to rest.
    screen.world.Run(1.2f);
    screen.world.Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::DictationReviewQuestionList));
    EXPECT_FALSE(GameWorld::IsLoaded(Scenes::Type::WriteQuestion));
    // The category has to be in memory again after the return, where the list can pick it up;
    // PopLoad also takes it out.
    EXPECT_EQ(Memory().PopLoad<Category>(Keys::Question::CATEGORY).Get(), Category::ReviewWriteQuestion);
    // A count of one shows that the question was set up a single time and not again after the
    // judgement.
    EXPECT_EQ(screen.world.CountLines("SettingQuestion:[(漢字):{かんじ}]を書く"), 1);
}

TEST(WriteQuestionScreenTest, ResumeContinuesTheSavedQuestionInItsMode)
{
    QuestionScreen screen;
    // A play state halfway through a question. The answer X○ and the sentence are texts no real
    // question would produce, so finding them afterwards proves that resuming did not set the
    // question up afresh.
    auto saved = std::make_shared<DictationQuestionCondition>();
    saved->category = Category::WriteQuestion;
    saved->currentMode = Enums::DictationQuestionMode::Write;
    saved->currentLevel = 4;
    saved->currentIndex = 2;
    saved->writeQuestioningCount = 3;
    saved->currenState = State::WatchedAnswer;
    saved->currentAnswerIndex = 1;
    saved->currentAnswer = u"X○";
    saved->currentSentence = u"saved sentence";
    Memory().Save(Keys::Question::DICTATION_QUESTION_CONDITION, saved);
    Memory().Save(Keys::Common::IS_RESUME, true);
    // Contradicts the Write mode in the play state on purpose, so the test can tell which of the
    // two is used.
    Memory().Save(Keys::Question::QUESTION_MODE, Mode::KanjiReadQuestion);
    ASSERT_TRUE(screen.Open());

    WriteQuestionUIController& ui = screen.ui();
    EXPECT_EQ(ui.GetMode(), Mode::KanjiWriteQuestion) << "the play state's mode wins on resume";
    // Compares pointers: the screen must go on with the very object that was saved, not with a
    // copy.
    EXPECT_EQ(ui.Condition(), saved);
    // The index is a position in the level's list, so level 4 and index 2 mean the third question
    // there. That the title also says 3 comes from writeQuestioningCount, not from this index.
    EXPECT_EQ(ui.CurrentWriteQuestion()->Question(), Transactions().LoadWriteQuestion(4)[2]->Question());
    EXPECT_EQ(saved->writeQuestioningCount, 3) << "not counted again";
    EXPECT_EQ(saved->currenState, State::WatchedAnswer);
    EXPECT_EQ(saved->currentAnswer, u"X○");
    EXPECT_EQ(saved->currentSentence, u"saved sentence");
    EXPECT_EQ(saved->currentAnswerIndex, 1);
    EXPECT_EQ(ui.titleText->text(), u"書き漢字力3問目");
    EXPECT_EQ(ui.watchAnswerButtonText->text(), u"パス");
}

TEST(WriteQuestionScreenTest, RecogniserThatDidNotStartIsShown)
{
    QuestionScreen screen;
    // Set ahead of OpenTest because the recogniser is started while the screen opens.
    FakeRecognizer::startFails = true;
    screen.OpenTest(Category::WriteQuestion, Mode::KanjiWriteQuestion);
    EXPECT_TRUE(screen.ui().recognizerUnavailableView->activeSelf());
}

TEST(WriteQuestionScreenTest, MissingCategoryIsAnError)
{
    QuestionScreen screen;
    // Nothing was put into memory, so no category can be found. The result of Open is not asserted
    // as elsewhere; what counts is that exactly one error window appears.
    screen.Open();
    EXPECT_EQ(GameWorld::Popups().CountErrorWindows(), 1);
}

TEST(WriteQuestionScreenTest, TotalTestAsksEightReadThenEightWriteQuestionsFromLevelFour)
{
    QuestionScreen screen;
    screen.OpenTest(Category::TotalQuestion, Mode::KanjiReadQuestion);
    // The reference is kept through both halves, and the last check compares its address with the
    // stored pointer, so one play state must serve the whole test.
    DictationQuestionCondition& condition = screen.condition();
    EXPECT_EQ(condition.currentLevel, 4);
    for (int question = 1; question <= 8; ++question) {
        // Asserted before each answer, so a switch to writing that comes too early stops the test
        // and names the question.
        ASSERT_EQ(screen.ui().GetMode(), Mode::KanjiReadQuestion) << question;
        AnswerAndWait(screen);
    }
    EXPECT_EQ(screen.ui().GetMode(), Mode::KanjiWriteQuestion);
    EXPECT_EQ(condition.currentLevel, 4) << "the write half starts at level 4 again";
    EXPECT_EQ(screen.ui().titleText->text(), u"総合漢字力9問目");
    // The level has gone back to 4 for writing, so the level reached in reading survives only in
    // this field; eight right answers must have raised it above the start.
    EXPECT_GT(condition.readQuestionLastLevel, 4);
    for (int question = 1; question <= 8; ++question)
        AnswerAndWait(screen);
    // The sixteenth answer starts a scene change, which has to finish before the loaded scene can
    // be checked.
    screen.world.Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::RememberQuestion)) << "the recall half of the memory question";
    EXPECT_EQ(condition.writeQuestionAnswers.Count(), 8);
    EXPECT_EQ(condition.readQuestionAnswers.Count(), 8);
    EXPECT_EQ(Memory().Load<std::shared_ptr<DictationQuestionCondition>>(Keys::Question::DICTATION_QUESTION_CONDITION)
                  .Get()
                  .get(),
        &condition);
}

TEST(WriteQuestionScreenTest, TotalTestWithoutMaximaEndsEachHalfAfterOneQuestion)
{
    QuestionScreen screen;
    // Category and mode are saved by hand and the maxima are left out. The first answer then ends
    // the read half and the second ends the test, so a missing maximum neither blocks the screen
    // nor lets it ask on.
    Memory().Save(Keys::Question::CATEGORY, Category::TotalQuestion);
    Memory().Save(Keys::Question::QUESTION_MODE, Mode::KanjiReadQuestion);
    ASSERT_TRUE(screen.Open());
    AnswerAndWait(screen);
    EXPECT_EQ(screen.ui().GetMode(), Mode::KanjiWriteQuestion);
    AnswerAndWait(screen);
    screen.world.Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::RememberQuestion));
}

TEST(WriteQuestionScreenTest, WriteTestEndsOnAFinishBlock)
{
    QuestionScreen screen;
    screen.OpenTest(Category::WriteQuestion, Mode::KanjiWriteQuestion);
    int asked = 0;
    // The cap of 20 ends the loop if the result never appears. Settling after each answer
    // completes a pending scene change before the condition is looked at again, so no answer is
    // given to a screen that has already been left.
    while (!GameWorld::IsLoaded(Scenes::Type::WriteQuestionResult) && asked < 20) {
        AnswerAndWait(screen);
        ++asked;
        screen.world.Settle();
    }
    // Blocks 0, 1, 5, 8 and 12 all right lead to finish block 61.
    EXPECT_EQ(asked, 15);
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::WriteQuestionResult));
}

TEST(WriteQuestionScreenTest, ReviewListShorterThanTheMaximumIsAskedInOrder)
{
    QuestionScreen screen;
    SaveWriteReviewList(3);
    screen.OpenTest(Category::ReviewWriteQuestion, Mode::KanjiWriteQuestion);
    // Held as a shared pointer because the right count is still read after the result scene has
    // taken over.
    const auto condition = screen.ui().Condition();
    // The expected pairs are those of SaveWriteReviewList, in saved order. After the third the
    // list is used up, and the test must end there instead of waiting for the maximum.
    for (int entry = 0; entry < 3; ++entry) {
        EXPECT_EQ(condition->currentLevel, 3 + entry);
        EXPECT_EQ(condition->currentIndex, 3 * entry);
        AnswerAndWait(screen);
    }
    screen.world.Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::WriteQuestionResult));
    EXPECT_EQ(condition->writeQuestionRightedCount, 3);
}

TEST(WriteQuestionScreenTest, EveryAskedSetGivesAnUnaskedQuestionInsteadOfHanging)
{
    QuestionScreen screen;
    screen.OpenTest(Category::WriteQuestion, Mode::KanjiWriteQuestion);
    DictationQuestionCondition& condition = screen.condition();
    const int count = Transactions().LoadWriteQuestion(condition.currentLevel).Count();
    // Marks each question of the level as asked except number 7, which leaves a single valid
    // choice. Mode and level are filled in too, since an entry has to belong to this level's write
    // questions to count.
    for (int index = 0; index < count; ++index)
        if (index != 7) {
            auto history = std::make_shared<DictationQuestionAnswerHistory>();
            history->mode = Enums::DictationQuestionMode::Write;
            history->level = condition.currentLevel;
            history->index = index;
            condition.answerHistoryList.Add(history);
        }
    // Called directly, so the next question is chosen without an answer that could change the
    // level first.
    screen.ui().SettingQuestion();
    EXPECT_EQ(condition.currentIndex, 7);
    // The log line shows that 7 came from the fallback for a level whose sets were all asked, and
    // not from an ordinary draw that happened to hit it.
    EXPECT_EQ(screen.world.CountLines(
                  "[WriteQuestionUIController] every set of level 4 was asked; " + std::to_string(count) + " questions"),
        1);
}

TEST(WriteQuestionScreenTest, FinishButtonAsksBeforeLeavingForTheMenu)
{
    QuestionScreen screen;
    // Starting from the title makes the target telling: leaving must lead to the question menu,
    // not back to the scene before.
    screen.StartFrom(Scenes::Type::Title);
    screen.OpenTest(Category::ReadQuestion, Mode::KanjiReadQuestion);
    screen.ui().OnCkickFinishButton();
    // The button itself only opens this window; the scene change waits for OnOk.
    ConfirmPopupWindow* popup = screen.ui().questionEndConfirmPopup.get();
    ASSERT_NE(popup, nullptr);
    popup->OnOk();
    screen.world.Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::DictationQuestionMenu));
}

// The screen's how-to page by category, opened on the first visit; the review tests only select theirs.
TEST(WriteQuestionScreenTest, TheHowToPageOfTheTestOpensOnTheFirstVisit)
{
    using Pages = SceneOperatingInstructionController::Pages;
    struct Case {
        Category category;
        Mode mode;
        std::string page;
        bool opens;
    };
    // The two write rows name the same page and differ in whether it opens, so the page name
    // cannot tell them apart and the window count has to.
    const Case cases[] {{Category::TotalQuestion, Mode::KanjiReadQuestion, Pages::QuestionTotal, true},
        {Category::ReadQuestion, Mode::KanjiReadQuestion, Pages::QuestionRead, true},
        {Category::WriteQuestion, Mode::KanjiWriteQuestion, Pages::QuestionWrite, true},
        {Category::ReviewWriteQuestion, Mode::KanjiWriteQuestion, Pages::QuestionWrite, false}};
    for (const Case& c : cases) {
        QuestionScreen screen;
        // Resets the stored value for this page before the screen opens, so that the visit counts
        // as the first.
        UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(c.page), 0);
        SaveWriteReviewList(3);
        screen.OpenTest(c.category, c.mode);
        // The page opens some frames after the scene, so the windows are not counted straight
        // away.
        screen.world.Frames(5);
        const auto* howTo = engine::Object::FindObjectOfType<SceneOperatingInstructionController>();
        ASSERT_NE(howTo, nullptr);
        EXPECT_EQ(howTo->webViewName, c.page);
        EXPECT_EQ(GameWorld::Popups().CountWindows(), c.opens ? 1 : 0) << c.page;
    }
}

// The player's background wins over the screen's own, which follows the question's mode.
TEST(WriteQuestionScreenTest, ThePlayersBackgroundIsShown)
{
    using Key = BackgroundImageController::BGKeyType;
    struct Case {
        int setting;
        Mode mode;
        Key shown;
    };
    // Setting 0 leaves the choice to the mode, write or read. Setting 5 in read mode must show
    // bg_color_04, which proves that the player's choice replaces the read background.
    const Case cases[] {{0, Mode::KanjiWriteQuestion, WriteQuestionUIController::WriteBgKey},
        {0, Mode::KanjiReadQuestion, WriteQuestionUIController::ReadBgKey}, {5, Mode::KanjiReadQuestion, Key::bg_color_04}};
    for (const Case& c : cases) {
        QuestionScreen screen;
        PreferenceData::SetBackgroundValue(c.setting);
        screen.OpenTest(Category::TotalQuestion, c.mode);
        screen.world.Frames(2);
        const engine::Image& image = *screen.ui().bgImageController->backgroundImage;
        ASSERT_NE(image.sprite(), nullptr);
        // Sprites are compared by name, so the test does not depend on both lookups returning the
        // same object.
        EXPECT_EQ(image.sprite()->name(), BackgroundResourcesManager::Instance().LoadDefault(c.shown)->name()) << c.setting;
        // Puts the preference back so that the 5 of the last row does not carry over to a later
        // screen.
        PreferenceData::SetBackgroundValue(0);
    }
}

// What pausing the app saves, for an ordinary question and for a check opened from either scene.
// Each test gets a fresh screen through the fixture.
class WriteQuestionSuspendTest : public ::testing::Test {
protected:
    // Opens a write check as the given scene would: the result leaves its finished play state in
    // memory, the review list just a category. It returns void because ASSERT_TRUE cannot be used
    // in a function that returns a value.
    void OpenCheckFrom(Scenes::Type previous)
    {
        screen.StartFrom(previous);
        auto finished = std::make_shared<DictationQuestionCondition>();
        finished->category = Category::WriteQuestion;
        // Nine serves as a mark: a check has asked no nine questions, so finding 9 in a saved
        // state identifies the finished test.
        finished->writeQuestioningCount = 9;
        if (previous == Scenes::Type::WriteQuestionResult)
            Memory().Save(Keys::Question::DICTATION_QUESTION_CONDITION, finished);
        else
            Memory().Save(Keys::Question::CATEGORY, Category::ReviewWriteQuestion);
        Memory().Save(Keys::Question::QUESTION_MODE, Mode::KanjiWriteCheck);
        Memory().Save(Keys::Question::CHECK_WRITE_QUESTION, CheckedWrite());
        ASSERT_TRUE(screen.Open());
    }

    QuestionScreen screen;
};

TEST_F(WriteQuestionSuspendTest, QuestionIsSuspendedOnPauseAndTheFileDroppedOnReturn)
{
    screen.OpenTest(Category::WriteQuestion, Mode::KanjiWriteQuestion);
    // Goes through the engine, so the way from the app's pause to the screen is covered as well;
    // the check tests call OnAppPause themselves.
    screen.world.headless.engine().PauseApp(true);
    const auto saved = Transactions().LoadCondition();
    ASSERT_TRUE(saved.IsDefined());
    EXPECT_EQ(saved.Get()->sceneType, Scenes::Type::WriteQuestion);
    // The question on screen is already counted when it is asked, hence 1 before any answer.
    EXPECT_EQ(saved.Get()->writeQuestioningCount, 1);
    screen.world.headless.engine().PauseApp(false);
    EXPECT_FALSE(Transactions().LoadCondition().IsDefined());
}

TEST_F(WriteQuestionSuspendTest, CheckFromTheResultSuspendsTheFinishedTestForTheResultScreen)
{
    OpenCheckFrom(Scenes::Type::WriteQuestionResult);
    screen.ui().OnAppPause(true);
    const auto saved = Transactions().LoadCondition();
    ASSERT_TRUE(saved.IsDefined());
    // The saved scene is the result and not the question screen, so the suspended state belongs to
    // the finished test and not to the check.
    EXPECT_EQ(saved.Get()->sceneType, Scenes::Type::WriteQuestionResult);
    EXPECT_EQ(saved.Get()->writeQuestioningCount, 9);
}

TEST_F(WriteQuestionSuspendTest, CheckFromTheReviewListSavesNothingAndKeepsAnEarlierSuspend)
{
    auto earlier = std::make_shared<DictationQuestionCondition>();
    earlier->readQuestioningCount = 4;
    // Stored before the check opens. The pause must not overwrite it and the return must not
    // delete it, although the return from an ordinary question drops the file.
    Transactions().SaveCondition(earlier, Scenes::Type::WriteQuestion);
    OpenCheckFrom(Scenes::Type::DictationReviewQuestionList);
    screen.ui().OnAppPause(true);
    screen.ui().OnAppPause(false);
    const auto kept = Transactions().LoadCondition();
    ASSERT_TRUE(kept.IsDefined());
    EXPECT_EQ(kept.Get()->readQuestioningCount, 4) << "the check's own empty play state was not saved";

    // Leaving the check by its finish button goes back to the list at once.
    screen.ui().OnCkickFinishButton();
    // No window may be open afterwards: unlike a running test, a check is left without a
    // confirmation.
    screen.world.Settle();
    EXPECT_EQ(GameWorld::Popups().CountWindows(), 0);
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::DictationReviewQuestionList));
}

} // namespace
} // namespace game::test
