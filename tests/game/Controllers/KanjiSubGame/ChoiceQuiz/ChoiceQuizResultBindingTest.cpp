// The result bindings of the maximum-stroke-number and antonym quizzes against play states made by
// hand: the rows and marks, the title and stage count, the next stage with its continue file, the
// continue, and the suspend file.
#include "Controllers/KanjiSubGame/Antonym/AntonymResultBinding.h"
#include "Controllers/KanjiSubGame/MaxStrokeNum/MaxStrokeNumResultBinding.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;

// Holds what differs between the two quizzes. Values that are the same for both, such as five
// questions and stage 1, are written directly in ExpectBinding.
struct Expected {
    Scene scene;
    int stageCount;
    std::u16string title;
    std::vector<std::u16string> texts;
    std::vector<int> marks;
};

// A played stage 1 of the quiz with the given answers, put under its key.
template <class Condition>
std::shared_ptr<Condition> Played(const Key& key, const List<typename decltype(Condition::questionAnswers)::value_type>& answers)
{
    // Filled by hand in the order a played stage would leave it, with the record ended before the
    // state is stored under the key.
    auto condition = std::make_shared<Condition>();
    condition->questionMaxCount = Condition::QuestionsPerStage;
    condition->SetResultStartInit(Condition::QuestionsPerStage);
    for (const auto& answer : answers)
        condition->questionAnswers.Add(answer);
    // Four or two answers are given here while the stage still reports five questions, so the
    // question number cannot come from the row count.
    condition->questioningCount = answers.Count();
    // Clear points are set apart from the answers: the antonym case has only one right answer and
    // still counts as cleared.
    condition->resultRecordData().addStageClearCount(4.0f);
    condition->SetFinishQuestionAnswerRecord();
    ApplicationMemoryStorageManager::Instance().Save(key, condition);
    return condition;
}

// None of the three types can be deduced from the arguments, so a caller has to name them all.
template <class Binding, class Condition, class Service>
void ExpectBinding(const Key& key, const List<typename decltype(Condition::questionAnswers)::value_type>& answers,
    const Expected& expected)
{
    // This pointer is kept because the binding takes the stored entry out; later changes to the
    // state are read through it.
    const auto played = Played<Condition>(key, answers);
    Binding binding;
    KanjiGameResultRows rows;
    binding.Initialize(rows, false);
    EXPECT_EQ(rows.texts, expected.texts);
    EXPECT_EQ(rows.marks, expected.marks);
    EXPECT_FALSE(rows.isRuby);
    EXPECT_TRUE(rows.spritePaths.empty());
    EXPECT_FALSE(ApplicationMemoryStorageManager::Instance().Load<std::shared_ptr<Condition>>(key).IsDefined())
        << "taken out";

    const KanjiGameResultStage stage = binding.Stage();
    EXPECT_EQ(stage.title, expected.title);
    EXPECT_EQ(stage.allQuestionNum, 5);
    EXPECT_EQ(stage.currentStageNo, 1);
    EXPECT_EQ(stage.stageCount, expected.stageCount);
    EXPECT_TRUE(stage.isStageCleared);
    EXPECT_EQ(stage.stampIndex, 2);

    // The suspend file is checked before the next stage is prepared, while the state still holds
    // stage 1 and its answers.
    Service& service = *ApplicationComponentManager::Instance().Get<Service>();
    binding.SaveSuspend();
    EXPECT_TRUE(service.LoadCondition().IsDefined());
    binding.DeleteSuspend();
    EXPECT_FALSE(service.LoadCondition().IsDefined());

    // Moves the same object on in place: stage 1 becomes 2, the answers are emptied, and the
    // pointer goes back under the key for the quiz scene.
    EXPECT_EQ(binding.PrepareNextStage(false), expected.scene);
    EXPECT_EQ(played->currentStageNo, 2);
    EXPECT_EQ(played->questionAnswers.Count(), 0);
    const auto handed = ApplicationMemoryStorageManager::Instance().Load<std::shared_ptr<Condition>>(key);
    // Stops before Get when nothing was handed over. The key was seen empty above, so an entry
    // found now was put there by the next stage's preparation.
    ASSERT_TRUE(handed.IsDefined());
    EXPECT_EQ(handed.Get(), played);
    EXPECT_TRUE(service.LoadContinueCondition().IsDefined());

    // The continue is loaded while its file exists, so the deletion has to come last. The 42
    // seconds passed in replace the time in the record.
    binding.LoadContinue(42.0f);
    EXPECT_FLOAT_EQ(binding.Record()->TotalPlayTime(), 42.0f) << "the run's time goes on";
    binding.DeleteContinueData();
    EXPECT_FALSE(service.LoadContinueCondition().IsDefined());
}

class ChoiceQuizResultBindingTest : public ::testing::Test {
protected:
    void SetUp() override { world.BootToTitle(); }
    GameWorld world;
};

TEST_F(ChoiceQuizResultBindingTest, StrokeQuizRowsAreTheChoicesMarkedByOutcomeAndHalving)
{
    // The flags are the outcome and the halving. Right without halving gives mark 0, right with it
    // gives 1, and a wrong answer gives 2 whatever the second flag says, hence 0, 1, 2, 2.
    List<MaxStrokeNumQuestionAnswer> answers;
    answers.Add({u"<color=blue>会</color>社年同", true, false});
    answers.Add({u"社<color=blue>会</color>", true, true});
    answers.Add({u"年同<color=blue>会</color>社", false, true});
    answers.Add({u"年<color=blue>会</color>", false, false});
    ExpectBinding<MaxStrokeNumResultBinding, MaxStrokeNumQuestionCondition, MaxStrokeNumQuestionTransactionService>(
        Keys::MaxStrokeNum::QUESTION_CONDITION, answers,
        {Scene::MaxStrokeNumQuestion, 30, u"<b>最大画数 ステージ1</b>",
            {answers[0].resultChoicedString, answers[1].resultChoicedString, answers[2].resultChoicedString,
                answers[3].resultChoicedString},
            {0, 1, 2, 2}});
}

TEST_F(ChoiceQuizResultBindingTest, AntonymQuizRowsAreThePairsRightOrWrong)
{
    // These answers carry a single flag, so there is no halved mark: right gives 0 and wrong gives
    // 2.
    List<AntonymQuestionAnswer> answers;
    answers.Add({u"上昇⇔下降,寒冷⇔温暖,増加⇔減少", true});
    answers.Add({u"拡大⇔縮小,出発⇔到着,長所⇔短所", false});
    ExpectBinding<AntonymResultBinding, AntonymQuestionCondition, AntonymQuestionTransactionService>(
        Keys::Antonym::QUESTION_CONDITION, answers,
        {Scene::AntonymQuestion, 20, u"<b>対義語結び ステージ1</b>", {answers[0].resultString, answers[1].resultString},
            {0, 2}});
}

} // namespace
} // namespace game::test
