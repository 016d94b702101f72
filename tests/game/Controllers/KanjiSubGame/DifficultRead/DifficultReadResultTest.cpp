// One stage of the writing and of the kana-choice difficult-reading game played from the sub-game
// menu into the result screen 401: its rows (the reading in blue in the furigana sentence), marks,
// title and buttons; on to the next stage from its continue file, a failed stage replayed by a
// continue, or out through the ranking back to the menu. With QUORRIN_LOOK_DIR set, each result is
// written there as a PNG file.
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/DictationQuestion/ReadQuestionAnswer.h"
#include "Render/RenderDevice.h"
#include "Scene/SceneManager.h"
#include "Scenes/KanjiGameResultScene.h"
#include "Services/KanjiSubGame/DifficultReadQuestionTransactionService.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "UI/UISystem.h"
#include "game/Controllers/KanjiSubGame/DifficultRead/DifficultReadGames.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {
namespace {
using Type = Enums::KanjiGameType;
using Scenes = SceneTransitionManager::Scenes;
using State = WriteQuestionUIController::State;

// Plays whole five-question stages and then checks the result screen and the ways out of it. A
// test starts a game type through DifficultReadGames, answers its questions with simulated time
// between them, and calls Result(), which waits for the scene change before it hands back the live
// controller. The play state is fetched during the stage and kept, so that the rows can be
// compared with its answers after the scene has changed. What leaving the result stored is read
// back through the service this function fetches.
std::shared_ptr<DifficultReadQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<DifficultReadQuestionTransactionService>();
}

class DifficultReadResultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no stage is played without a
        // device to draw on.
        ASSERT_TRUE(device);
        games = std::make_unique<DifficultReadGames>();
        // The end of a stage moves to this scene by name, so its builder has to be known before a
        // test plays one.
        engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::KanjiGameResult), KanjiGameResultScene::Build);
    }
    void TearDown() override
    {
        // The games are destroyed while the fixture's device still exists.
        games.reset();
    }
    void Draw(const std::string& name)
    {
        // The frames run whether or not a picture is wanted, so a test takes the same steps with
        // and without the folder set.
        games->menus.world.Frames(3);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/" + name + ".png");
    }
    // The result screen once the stage has ended and the stamp is shown.
    KanjiGameResultController& Result()
    {
        // These checks are EXPECT because a fatal gtest assertion needs a function returning void,
        // and this one returns a reference.
        EXPECT_TRUE(games->menus.world.Settle());
        EXPECT_TRUE(games->menus.world.Transitions().isActiveScene(Scenes::Type::KanjiGameResult));
        games->Run(1.5f);
        auto* result = engine::Object::FindObjectOfType<KanjiGameResultController>();
        EXPECT_NE(result, nullptr);
        return *result;
    }
    // Each row is its question's sentence with the reading in blue.
    static void ExpectBlueReadings(
        const KanjiGameResultController& result, const List<std::shared_ptr<ReadQuestionAnswer>>& answers)
    {
        // The sizes must agree before the loop, which uses an answer's index to pick its row. A
        // fatal failure leaves this helper but not the test that called it.
        ASSERT_EQ(result.questionTextList().size(), static_cast<std::size_t>(answers.Count()));
        EXPECT_TRUE(result.IsRubyInQuestionText());
        for (int i = 0; i < answers.Count(); ++i) {
            const std::u16string& text = result.questionTextList()[static_cast<std::size_t>(i)];
            ReadQuestion& question = *answers[i]->readQuestion;
            EXPECT_NE(text.find(u"<color=blue>" + question.YomiString() + u"</color>"), std::u16string::npos) << i;
            // DefaultAnswer() is the text that stands in the sentence until the reading replaces
            // it, so finding it would mean a row built from the unanswered sentence.
            EXPECT_EQ(text.find(question.DefaultAnswer()), std::u16string::npos) << "placeholder left in row " << i;
        }
    }

    // Declared before the games, so it is destroyed after them.
    enginetest::ScopedRenderDevice device {{640, 1136}};
    std::unique_ptr<DifficultReadGames> games;
};

TEST_F(DifficultReadResultTest, AWritingStageShowsItsRowsAndGoesOnToTheNextStageFromItsContinueFile)
{
    ASSERT_TRUE(games->Start(Type::DifficultReadStation));
    games->Writing().OnClickAnswerButton(); // the first answer watched, then written out
    games->WriteReading();
    // Taken after one answer and read again on the result screen: ExpectBlueReadings passes only
    // if this same state has gathered all five answers by then.
    const auto played = games->Writing().PlayState(); // the state handed to the result
    // Starts at 2 because the watched question is already written out. That one goes on without a
    // judgement wait, while these four stop in JudgeView and need the run below before the next
    // reading is accepted.
    for (int question = 2; question <= 5; ++question) {
        games->WriteReading();
        ASSERT_EQ(games->Writing().currenState(), State::JudgeView) << question;
        games->Run(1.2f);
    }
    KanjiGameResultController& result = Result();
    ASSERT_TRUE(result.IsAvailable());
    // A mark of 2 stands for the watched answer and 0 for a reading got right unaided. The choice
    // stage below shows the third mark, 1, for a right answer after a miss.
    EXPECT_EQ(result.questionCorrectTypeList(), (std::vector<int> {2, 0, 0, 0, 0}));
    ExpectBlueReadings(result, played->readQuestionAnswers);
    EXPECT_EQ(result.modeTitleText->text(), u"<b>難読駅名 ステージ1</b>");
    EXPECT_TRUE(result.IsNextStageEnable()) << "four clear points clear the stage";
    Draw("difficult_read_result");

    result.OnClickNextSceneButton();
    ASSERT_TRUE(games->menus.world.Settle());
    EXPECT_TRUE(games->menus.world.Transitions().isActiveScene(Scenes::Type::DifficultReadQuestion));
    // The live state has moved to stage 2 with an empty answer list, while the continue file
    // checked below still holds stage 1 with its five answers.
    EXPECT_EQ(games->Writing().PlayState()->currentStageNo, 2);
    EXPECT_EQ(games->Writing().PlayState()->readQuestionAnswers.Count(), 0);
    const auto saved = Service()->LoadContinueCondition(Type::DifficultReadStation);
    ASSERT_TRUE(saved.IsDefined()) << "the stage as it ended is the continue file";
    EXPECT_EQ(saved.Get()->currentStageNo, 1);
    EXPECT_EQ(saved.Get()->readQuestionAnswers.Count(), 5);
}

TEST_F(DifficultReadResultTest, AChoiceStageMarksAHelpedAnswerAndLeavesThroughTheRankingToTheMenu)
{
    ASSERT_TRUE(games->Start(Type::DifficultReadKanjiChoice));
    DifficultReadChoiceQuestionUIController& screen = games->Choice();
    const auto played = screen.PlayState();
    // One wrong chip on the first question. The run lets the display of the miss end, since taps
    // are ignored while it is shown.
    screen.choiceButtons[static_cast<std::size_t>(games->DummyChip())]->Press();
    games->Run(1.1f);
    // Starts at 1 although a chip was already pressed: a first miss leaves the same question open,
    // so five readings are still needed.
    for (int question = 1; question <= 5; ++question) {
        games->TapReading();
        ASSERT_EQ(games->Choice().currenState(), State::JudgeView) << question;
        games->Run(1.2f);
    }
    KanjiGameResultController& result = Result();
    ASSERT_TRUE(result.IsAvailable());
    EXPECT_EQ(result.questionCorrectTypeList(), (std::vector<int> {1, 0, 0, 0, 0}));
    ExpectBlueReadings(result, played->readQuestionAnswers);
    EXPECT_EQ(result.modeTitleText->text(), u"<b>難読漢字-選択 ステージ1</b>");
    Draw("difficult_read_choice_result");

    result.OnClickExitButton();
    ASSERT_TRUE(games->menus.world.Settle());
    EXPECT_TRUE(games->menus.world.Transitions().isActiveScene(Scenes::Type::KanjiGameRanking));
    // Leaving by the exit button leaves no continue file for this game, unlike going on to the
    // next stage in the test above.
    EXPECT_FALSE(Service()->LoadChoiceContinueCondition(Type::DifficultReadKanjiChoice).IsDefined());
    EXPECT_TRUE(games->menus.OpenMenu());
}

TEST_F(DifficultReadResultTest, AContinueReplaysTheFailedStageWithTheRunsPlayTime)
{
    ASSERT_TRUE(games->Start(Type::VarietyKanji));
    // A stage of right answers comes first, so that the failure falls on stage 2 and the run
    // already has play time behind it.
    for (int question = 1; question <= 5; ++question) {
        games->WriteReading();
        games->Run(1.2f);
    }
    Result().OnClickNextSceneButton();
    ASSERT_TRUE(games->menus.world.Settle());
    // No time is run between these questions, because a watched answer that is written out moves
    // to the next question at once.
    for (int question = 1; question <= 5; ++question) {
        games->Writing().OnClickAnswerButton();
        games->WriteReading();
    }
    KanjiGameResultController& failed = Result();
    EXPECT_EQ(failed.questionCorrectTypeList(), (std::vector<int> {2, 2, 2, 2, 2}));
    EXPECT_FALSE(failed.IsNextStageEnable());
    // Copied as a plain number before the button is pressed, since the controller belongs to the
    // scene about to be left.
    const float runPlayTime = failed.ResultRecordData()->TotalPlayTime();
    failed.OnClickContinueButton();
    ASSERT_TRUE(games->menus.world.Settle());
    ASSERT_TRUE(games->menus.world.Transitions().isActiveScene(Scenes::Type::DifficultReadQuestion));
    // The replay keeps the stage number and the run's total time but drops the five failed
    // answers: stage 2 again, with an empty list.
    const auto& replay = games->Writing().PlayState();
    EXPECT_EQ(replay->currentStageNo, 2);
    EXPECT_EQ(replay->readQuestionAnswers.Count(), 0);
    EXPECT_FLOAT_EQ(replay->resultRecordData().TotalPlayTime(), runPlayTime);
}

} // namespace
} // namespace game::test
