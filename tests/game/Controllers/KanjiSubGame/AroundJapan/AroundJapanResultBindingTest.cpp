// The tour of Japan's result binding: the rows with the answer word in blue inside the furigana
// sentence, the challenge's and a practice's title, stage and stamp (the Hokkaido Shinkansen's by its
// right answers out of the play's own question count), and the next stage's continue file kept
// until the way out.
#include "Controllers/KanjiSubGame/AroundJapan/AroundJapanResultBinding.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Models/DictationQuestion/WriteQuestionAnswer.h"
#include "Models/KanjiSubGame/AroundJapan/AroundJapanQuestionCondition.h"
#include "Services/KanjiSubGame/AroundJapanQuestionTransactionService.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Category = Enums::AroundJapanCategory;
using Difficulty = Enums::Difficulty;

// A finished stage of questions, the first right ones right.
std::shared_ptr<AroundJapanQuestionCondition> Played(Category category, int questions, int right)
{
    auto state = std::make_shared<AroundJapanQuestionCondition>();
    state->category = category;
    state->difficulty = Difficulty::Middle;
    // The question count goes in twice, through the result's initialisation and as the play's own
    // maximum, and the two have to agree for the stage to be consistent.
    state->SetResultStartInit(questions);
    state->writeQuestionMaxCount = questions;
    for (int i = 0; i < questions; ++i) {
        // The question is opened before its answer is recorded, since the right-answer call below
        // uses the start time held by the state.
        state->StartQuestion();
        auto answer = std::make_shared<WriteQuestionAnswer>();
        answer->writeQuestion = std::make_shared<WriteQuestion>();
        // In the question's markup the round brackets hold the word to write and the braces its
        // reading. The result row turns the first into the blue tag and drops the second, leaving
        // the reading after the colon.
        answer->writeQuestion->SetQuestion(u"終点は[(新函館北斗):{しんはこだてほくと}]駅");
        // With 5 questions and 4 right, indexes 0 to 3 are right and index 4 is wrong, so the
        // misses come last.
        answer->isRightAnswer = i < right;
        if (answer->isRightAnswer)
            state->RightedAnswer(state->startQuestionTime);
        state->writeQuestionAnswers.Add(answer);
    }
    // The stage is closed after the last answer is added, so the binding sees a finished stage as
    // the result screen would.
    state->FinishStage();
    return state;
}

class AroundJapanResultBindingTest : public ::testing::Test {
protected:
    // The world is booted before a test binds anything, as the stores and services belong to the
    // running application.
    void SetUp() override { world.BootToTitle(); }
    AroundJapanResultBinding Bind(std::shared_ptr<AroundJapanQuestionCondition> state)
    {
        // Initialize takes no play state: the binding finds it in the memory store under this key,
        // so the save has to come first.
        ApplicationMemoryStorageManager::Instance().Save(Keys::AroundJapan::QUESTION_CONDITION, std::move(state));
        AroundJapanResultBinding binding;
        // The rows live in the fixture so that a test can read them after Bind returns, and are
        // emptied here because one test binds several times in a loop.
        rows = {};
        binding.Initialize(rows, false);
        return binding;
    }
    GameWorld world;
    KanjiGameResultRows rows;
};

TEST_F(AroundJapanResultBindingTest, RowsShowTheAnswerInBlueInsideTheFuriganaSentence)
{
    Bind(Played(Category::Charange, 5, 4));
    // An assertion that stops the test, because the next line indexes the first row.
    ASSERT_EQ(rows.texts.size(), 5u);
    EXPECT_EQ(rows.texts[0], u"終点は[<color=blue>新函館北斗</color>:しんはこだてほくと]駅");
    // 0 marks a right answer and 2 a wrong one, in the order of play: four right, then the miss.
    EXPECT_EQ(rows.marks, (std::vector<int> {0, 0, 0, 0, 2}));
    EXPECT_TRUE(rows.isRuby);
}

TEST_F(AroundJapanResultBindingTest, TheChallengeIsAStageOfThirtyAndAPracticeHasNoStage)
{
    // The stamp depends on the kind of stage as well as the answers: 5 of 5 gives 0 in the
    // challenge but 1 in a practice. The two Hokkaido rows both have 3 right, and the count alone
    // moves the stamp from 1 to 3.
    const struct {
        Category category;
        int questions, right;
        const char16_t* title;
        int stageCount, stamp;
        bool practice;
    } cases[] = {{Category::Charange, 5, 5, u"<b>全国漢字めぐり ステージ1</b>", 30, 0, false},
        {Category::Yamanotesen, 5, 5, u"<b>JR山手線 中級</b>", 0, 1, true},
        {Category::Yamanotesen, 5, 3, u"<b>JR山手線 中級</b>", 0, 5, true},
        // By its right answers out of its own count: 3 of 3 is the full mark.
        {Category::HokkaidoShinkansen, 3, 3, u"<b>北海道新幹線 中級</b>", 0, 1, true},
        {Category::HokkaidoShinkansen, 4, 3, u"<b>北海道新幹線 中級</b>", 0, 3, true}};
    for (const auto& row : cases) {
        AroundJapanResultBinding binding = Bind(Played(row.category, row.questions, row.right));
        const KanjiGameResultStage stage = binding.Stage();
        EXPECT_EQ(stage.title, row.title);
        EXPECT_EQ(stage.allQuestionNum, row.questions);
        EXPECT_EQ(stage.stageCount, row.stageCount);
        EXPECT_EQ(stage.stampIndex, row.stamp) << static_cast<int>(row.category) << " " << row.right;
        EXPECT_EQ(stage.isPractice, row.practice);
        // A practice is not reported as cleared even with 5 of 5, so the challenge row is the one
        // that expects true here.
        EXPECT_EQ(stage.isStageCleared, !row.practice && row.right >= 4);
        EXPECT_EQ(stage.currentStageNo, row.practice ? 0 : 1);
        EXPECT_EQ(binding.Practice().aroundJapanCategory, row.category);
    }
}

TEST_F(AroundJapanResultBindingTest, TheNextStageKeepsTheStageAsItEndedAsTheContinueFile)
{
    // 2 right out of 5, so this goes through the next-stage step with a stage that ended badly.
    AroundJapanResultBinding binding = Bind(Played(Category::Charange, 5, 2));
    // The call returns the scene to go to without opening it, and leaves the state, moved on to
    // stage 2, under the key that Bind filled.
    EXPECT_EQ(binding.PrepareNextStage(false), SceneTransitionManager::Scenes::Type::AroundJapanQuestion);
    const auto next = ApplicationMemoryStorageManager::Instance()
                          .Load<std::shared_ptr<AroundJapanQuestionCondition>>(Keys::AroundJapan::QUESTION_CONDITION);
    ASSERT_TRUE(next.IsDefined());
    EXPECT_EQ(next.Get()->currentStageNo, 2);
    auto service = ApplicationComponentManager::Instance().Get<AroundJapanQuestionTransactionService>();
    // Preparing the next stage leaves the continue file in place; it goes away with the explicit
    // delete below, which stands for leaving the game.
    EXPECT_TRUE(service->LoadContinueCondition().IsDefined());
    binding.DeleteContinueData();
    EXPECT_FALSE(service->LoadContinueCondition().IsDefined());
}

} // namespace
} // namespace game::test
