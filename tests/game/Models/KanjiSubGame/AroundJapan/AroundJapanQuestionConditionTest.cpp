// The tour of Japan's play state: the points per answer by the stage's question count, the
// challenge's rising difficulty, the bounded question draw with its answer-word rule on a tiny data
// set, a run's question list (an empty one refused), and the suspend file.
#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Models/KanjiSubGame/AroundJapan/AroundJapanQuestionCondition.h"
#include "Models/KanjiSubGame/AroundJapan/AroundJapanQuestionDraw.h"
#include "Resources/Resources.h"
#include "Services/KanjiSubGame/AroundJapanQuestionTransactionService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace game::test {
namespace {
using Category = Enums::AroundJapanCategory;
using Difficulty = Enums::Difficulty;

// Builds a question from text in the notation used below, where the answer word stands in round
// brackets and its reading in curly ones, as in [(仙台):{せんだい}].
std::shared_ptr<WriteQuestion> Question(const std::u16string& text)
{
    auto question = std::make_shared<WriteQuestion>();
    question->SetQuestion(text);
    return question;
}

// Points per answer are 100 divided by the question count, rounded up: three questions give 33.3,
// so 34 each, and a stage of three right answers scores 102, not 100.
TEST(AroundJapanQuestionConditionTest, ARightAnswerScoresAHundredSharedOverTheStageRoundedUp)
{
    const struct {
        int questions, points;
    } rows[] = {{5, 20}, {4, 25}, {3, 34}, {2, 50}, {1, 100}};
    for (const auto& row : rows) {
        AroundJapanQuestionCondition condition;
        condition.SetResultStartInit(row.questions);
        condition.writeQuestionMaxCount = row.questions;
        EXPECT_EQ(condition.OneScoreValue(), row.points) << row.questions;
        for (int i = 0; i < row.questions; ++i) {
            condition.StartQuestion();
            // Hands the question's own start time back as the argument, so the test needs no clock
            // value of its own.
            condition.RightedAnswer(condition.startQuestionTime);
        }
        condition.FinishStage();
        const KanjiGameResultRecordData& record = condition.resultRecordData();
        EXPECT_EQ(record.ScoreValue(), row.points * row.questions) << row.questions;
        // The bonus for a stage with no mistakes is a flat 100, whatever the question count.
        EXPECT_EQ(record.BonusScoreValue(), 100) << "all right";
        // Clearing needs at least four right answers, so a faultless stage of three earns the
        // bonus but still counts as not cleared.
        EXPECT_EQ(record.IsStageCleared(), row.questions >= 4) << row.questions;
    }
}

// The rise happens on leaving the stage: going from 10 to 11 turns Beginner into Middle and from
// 20 to 21 turns Middle into Advanced, while going from 9 to 10 changes nothing. The Prefectures
// row shows that another category keeps its difficulty even at stage 10.
TEST(AroundJapanQuestionConditionTest, TheChallengeGetsHarderAfterStagesTenAndTwentyAndKeepsItsHistory)
{
    const struct {
        Category category;
        int from;
        Difficulty before, after;
    } rows[] = {{Category::Charange, 9, Difficulty::Beginner, Difficulty::Beginner},
        {Category::Charange, 10, Difficulty::Beginner, Difficulty::Middle},
        {Category::Charange, 20, Difficulty::Middle, Difficulty::Advanced},
        {Category::Prefectures, 10, Difficulty::Beginner, Difficulty::Beginner}};
    for (const auto& row : rows) {
        AroundJapanQuestionCondition condition;
        condition.category = row.category;
        condition.difficulty = row.before;
        condition.currentStageNo = row.from;
        condition.SetResultStartInit(5);
        // One entry that must outlive the stage change. The draw refuses questions found in this
        // history, so emptying it between stages would let earlier questions come up again.
        condition.answerHistoryList.Add({u"q", 3, true});
        // A count other than zero, so that the reset checked below is visible.
        condition.writeQuestioningCount = 5;
        condition.SetResultNextStage();
        EXPECT_EQ(condition.difficulty, row.after) << row.from;
        EXPECT_EQ(condition.currentStageNo, row.from + 1);
        EXPECT_EQ(condition.writeQuestioningCount, 0);
        EXPECT_EQ(condition.answerHistoryList.Count(), 1);
    }
}

class AroundJapanDrawTest : public ::testing::Test {
protected:
    // The generator is static state; left in place it would steer the draws of later tests, and
    // those below capture a local counter by reference.
    void TearDown() override { GameRandom::SetGenerator(nullptr); }
    List<std::shared_ptr<WriteQuestion>> questions;
    AroundJapanQuestionCondition condition;
    // Files the current draw as asked. DrawQuestion does not do this itself, so without this call
    // the same question stays available to the next draw.
    void Ask() { condition.answerHistoryList.Add({condition.currentQuestion, condition.currentIndex, true}); }
};

// Position 0 is barred by its index although the recorded text differs, so the lowest question
// left is position 1. Once that is filed, position 2 is barred by its text, nothing remains, and
// the draw must throw instead of searching on.
TEST_F(AroundJapanDrawTest, NeverAQuestionAskedByPositionOrTextAndTheErrorWhenAllWereAsked)
{
    GameRandom::SetGenerator([](int min, int) { return min; });
    for (const char16_t* text : {u"[(青森県):{あおもりけん}]", u"[(岩手県):{いわてけん}]", u"[(岩手県):{いわてけん}]"})
        questions.Add(Question(text));
    condition.answerHistoryList.Add({u"other", 0, true}); // position 0 asked in another list
    AroundJapanQuestionDraw::DrawQuestion(questions, condition);
    EXPECT_EQ(condition.currentIndex, 1);
    EXPECT_EQ(condition.currentQuestion, questions[1]->Question());
    Ask();
    EXPECT_THROW(AroundJapanQuestionDraw::DrawQuestion(questions, condition), ArgumentException)
        << "position 2 repeats the text of position 1";
}

TEST_F(AroundJapanDrawTest, ARepeatedAnswerWordIsTakenOnlyAfterTenDrawsInARowHitOne)
{
    // Positions 0 and 1 differ in text but share the answer word 仙台, so only the answer-word rule,
    // not the text rule, can hold position 1 back.
    questions.Add(Question(u"駅は[(仙台):{せんだい}]"));
    questions.Add(Question(u"県庁は[(仙台):{せんだい}]市"));
    questions.Add(Question(u"[(盛岡):{もりおか}]駅"));
    condition.currentIndex = 0;
    condition.currentQuestion = questions[0]->Question();
    Ask();
    int draws = 0;
    GameRandom::SetGenerator([&draws](int min, int) {
        ++draws;
        return min; // always the first question left: position 1, whose word was asked
    });
    AroundJapanQuestionDraw::DrawQuestion(questions, condition);
    EXPECT_EQ(condition.currentIndex, 1);
    // The first draw plus the permitted redraws all hit 仙台; after that the repeated word is
    // accepted, which keeps the draw finite.
    EXPECT_EQ(draws, AroundJapanQuestionDraw::AnswerWordRedraws + 1);

    draws = 0;
    // The upper bound is exclusive. With positions 1 and 2 left, the first call returns 0 for
    // position 1, whose word is refused, and the second returns 1 for position 2.
    GameRandom::SetGenerator([&draws](int, int max) {
        ++draws;
        return draws == 1 ? 0 : max - 1; // position 1 first, then position 2
    });
    // Ask was not called after the previous draw, so position 1 is still among the candidates
    // here.
    AroundJapanQuestionDraw::DrawQuestion(questions, condition);
    EXPECT_EQ(condition.currentIndex, 2);
    EXPECT_EQ(draws, 2);
}

// Question files in a folder of their own.
class AroundJapanRunQuestionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be read before SetRoot below replaces it, since TearDown puts this value back.
        saved = engine::Resources::root();
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("aroundjapan_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Json/AroundJapan");
        engine::Resources::Reset();
        engine::Resources::SetRoot(folder);
    }
    void TearDown() override
    {
        engine::Resources::Reset();
        // The old root is put back before the folder goes, so the resources never point at a
        // deleted directory.
        engine::Resources::SetRoot(saved);
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& name, const std::string& json)
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before the service reads it.
        std::ofstream(folder / "Json/AroundJapan" / (name + ".json")) << json;
    }
    std::filesystem::path saved, folder;
    AroundJapanQuestionTransactionService service;
};

// Beginner returns the two entries of the first list. The other two lists are present but empty,
// so Middle finds no question and must throw rather than hand back an empty run.
TEST_F(AroundJapanRunQuestionsTest, APracticeTakesItsListAndAnEmptyListIsRefused)
{
    Write("hokkaido_shinkansen", R"({"writeJapanQuestions_1":[{"question":"[(新青森):{しんあおもり}]"},)"
                                 R"({"question":"[(奥津軽いまべつ):{おくつがるいまべつ}]"}],)"
                                 R"("writeJapanQuestions_2":[],"writeJapanQuestions_3":[]})");
    EXPECT_EQ(service.LoadRunQuestions(Category::HokkaidoShinkansen, Difficulty::Beginner).Count(), 2);
    EXPECT_THROW(service.LoadRunQuestions(Category::HokkaidoShinkansen, Difficulty::Middle), ArgumentException);
}

} // namespace
} // namespace game::test
