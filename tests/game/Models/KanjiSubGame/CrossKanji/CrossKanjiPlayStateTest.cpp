// The cross-kanji play state: the suspend file's format, the play time that adds up, the in-play data
// rebuilt from a saved stage (menu resume and paid continue) and the play state the result screen saves.
#include "Controllers/KanjiSubGame/CrossKanji/CrossKanjiResultBinding.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionCondition.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {
using Condition = CrossKanjiQuestionCondition;
using Phase = CrossKanjiQuestionAnswerPhase;
using Scene = SceneTransitionManager::Scenes::Type;

// Copies a List into a std::vector, so that gtest compares the elements in order and prints them
// when a check fails.
template <class T>
std::vector<T> V(const List<T>& list)
{
    return std::vector<T>(list.begin(), list.end());
}

// A run in stage 3 (0-based 2) on question 2, its first two questions answered.
std::shared_ptr<CrossKanjiModeResultData> PlayedStage()
{
    auto data = std::make_shared<CrossKanjiModeResultData>();
    // Sized for five questions before any entry is filled. Only entries 0 and 1 get answers below,
    // so the tests can tell answered entries from fresh ones.
    data->crossKanjiResultStartInit(5);
    data->questionKanjiList = {u"日", u"国", u"会", u"人", u"年"};
    data->quizStageNo = 2;
    data->quizAllStageNum = 30;
    data->currentQuestionNo = 2;
    data->answerPhase = Phase::enQuestionHintAnswerWait;
    data->questionPassTime = 12.5f;
    data->initAnswerLevelShuffledKanjiList();
    // Each level gets its own index (5, 6, 7, 8), so that values restored under the wrong level
    // would show up.
    for (int level = 0; level < 4; ++level) {
        data->setAnswerLevelShuffledQuestionKanjiList(level, {u"日", u"国"});
        data->replaceShuffledQuestionKanjiIndex(level, level + 5);
    }
    data->SetSelectionDisableButtonIndexList({1, 2, 4, 6});
    for (int i = 0; i < 2; ++i) {
        // A reference into the result data: the setters below change the stage's own entry, not a
        // copy.
        CrossKanjiResultQuestionData& entry = data->Entry(i);
        entry.setQuestionAnswerString(data->questionKanjiList[i]);
        entry.setQuestionDispString(u"上", u"下", u"左", u"右");
        // The answer is the third choice, so the disabled buttons 0 and 1 are the two wrong ones.
        entry.setSelectionKanjiList({u"一", u"二", data->questionKanjiList[i]});
        entry.SetSelectionButtonDisableList({0, 1});
        entry.setQuestionAnswerType(CrossKanjiAnswerType::eHintCorrect);
        entry.SetAnswerTime(3.0f + static_cast<float>(i));
    }
    KanjiGameResultRecordData& record = data->Record();
    // Equal to the two answer times set above, 3 + 4 seconds.
    record.SetPlayTime(7.0f);
    record.SetScoreValue(20);
    // One less than the stage being played: stage 3 is under way, so the last one cleared is 2.
    record.SetClearStageNo(2);
    record.SetTotalPlayTime(60.0f);
    return data;
}

// Builds a play state from the mode data and sends it through the serializer. The rebuild tests
// then read what survives in the file format, not the object that was filled in memory.
std::shared_ptr<Condition> Saved(const CrossKanjiModeResultData& data, Scene scene)
{
    auto condition = std::make_shared<Condition>();
    condition->ModeResultDataStageInit(data);
    condition->ModeResultDataStartInit(data);
    condition->SetQuestionInfo(data);
    // Just the two answered entries are copied over. The result list hands out its entries under a
    // more general type, so they are cast down; an entry of another type would come out as null.
    for (int i = 0; i < 2; ++i)
        condition->ReplaceCrossKanjiResultQuestionData(
            std::dynamic_pointer_cast<CrossKanjiResultQuestionData>(data.questionResultListData->getGameResultData(i)), i);
    condition->SetSelectionButtonDisableList(data.selectionDisableButtonIndexList);
    // The scene decides how the rebuild treats the state: the question scene resumes mid-stage,
    // the result scene does not.
    condition->sceneType = scene;
    // The pack and unpack round trip drops whatever is not a serialised field, so a value missing
    // from the field list fails the tests that use this helper.
    return MessagePackSerializer::Unpack<std::shared_ptr<Condition>>(MessagePackSerializer::Pack(condition));
}

TEST(CrossKanjiSuspendFileTest, TheFieldsInTheirOrder)
{
    std::vector<std::string> names;
    MessagePackSerializer::ForEachSerialisedField<Condition>([&](const auto& field) { names.emplace_back(field.name); });
    // The comparison covers order as well as names. Adding, removing, renaming or moving a field
    // changes the format and has to be matched here on purpose.
    EXPECT_EQ(names, (std::vector<std::string> {"sceneType", "currentQuestionNo", "currentAnswerLevel", "allQuestionNum",
                         "questionKanjiList", "answerPhase", "questionPassTime", "questionLevelKanjiList",
                         "questionLevelKanjiIndexList", "quizAllStageNum", "quizStageNo", "quizDummySelectionNum",
                         "gameResultRecordData", "gameQuestionResultList", "selectionButtonDisableIndexList"}));
}

// Time is added, not assigned: a second amount for the same question (after a refill or a resume)
// keeps the first.
TEST(CrossKanjiPlayTimeTest, RecordPlayTimeAdds)
{
    auto data = PlayedStage();
    Condition condition;
    // This call alone does not bring the record's 7 seconds along: the total expected below is 4 +
    // 2.5 = 6.5, not 13.5.
    condition.ModeResultDataStageInit(*data);
    condition.RecordPlayTime(4.0f);
    condition.RecordPlayTime(2.5f);
    EXPECT_FLOAT_EQ(condition.GetKanjiGameResultRecodData()->PlayTime(), 6.5f);
    // The time goes to the current question too. That is question 2, which has no answer time of
    // its own in the played stage.
    EXPECT_FLOAT_EQ(condition.GetCrossKanjiResultQuestionData(2)->AnswerTime(), 6.5f);
}

TEST(CrossKanjiRebuildTest, AResumeRestoresTheStageWithItsAnsweredEntriesAndTheirDisabledButtons)
{
    const auto played = PlayedStage();
    const auto saved = Saved(*played, Scene::CrossKanjiQuestion);
    // Both ways in, from the menu and by paid continue, must rebuild the same data from one saved
    // state.
    for (const bool isMenuResume : {true, false}) {
        const auto data = CrossKanjiQuestionDataManager::RebuildModeResultData(*saved, isMenuResume);
        EXPECT_TRUE(data->isResumeData);
        EXPECT_EQ(data->currentQuestionNo, 2);
        // PlayedStage never sets the answer level, so a 1 here cannot be a value simply carried
        // over from the played data. The saved stage number 2 is 0-based and stands for stage 3.
        EXPECT_EQ(data->currentAnswerLevel, 1) << "stage 3's level from the table";
        EXPECT_EQ(data->quizDummySelectionNum, 0);
        EXPECT_EQ(data->answerPhase, Phase::enQuestionHintAnswerWait);
        EXPECT_FLOAT_EQ(data->questionPassTime, 12.5f);
        EXPECT_EQ(V(data->questionKanjiList), V(played->questionKanjiList));
        // These are the level + 5 values of PlayedStage, one per level. They keep the cyclic draw
        // going from where the run had come to.
        EXPECT_EQ(V(data->getShuffledQuestionKanjiIndexList()), (std::vector<std::int32_t> {5, 6, 7, 8}));
        EXPECT_EQ(V(data->GetSelectionDisableButtonIndexListData()), (std::vector<std::int32_t> {1, 2, 4, 6}));
        EXPECT_EQ(data->Record().ClearStageNo(), 2);
        EXPECT_FLOAT_EQ(data->Record().TotalPlayTime(), 60.0f);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(data->Entry(i).AnswerString(), played->questionKanjiList[i]);
            EXPECT_EQ(V(data->Entry(i).GetSelectionButtonDisableIndexList()), (std::vector<std::int32_t> {0, 1}));
            EXPECT_EQ(data->Entry(i).AnswerType(), CrossKanjiAnswerType::eHintCorrect);
        }
        // Entry 3 exists because the stage has five kanji, but it was never answered.
        EXPECT_TRUE(data->Entry(3).AnswerString().empty()) << "an entry with an empty answer stays fresh";
    }
}

TEST(CrossKanjiRebuildTest, AStateSavedOnTheResultScreenIsNotResumedMidStage)
{
    const auto saved = Saved(*PlayedStage(), Scene::KanjiGameResult);
    // The saved scene outweighs the argument: even with the menu resume flag set to true, a state
    // from the result screen is not marked as resumed.
    const auto data = CrossKanjiQuestionDataManager::RebuildModeResultData(*saved, true);
    EXPECT_FALSE(data->isResumeData);
    // The results are still rebuilt in full: five entries, with the answered ones holding their
    // answers.
    EXPECT_EQ(data->questionResultListData->kanjiGameResultDataNum(), 5);
    EXPECT_EQ(data->Entry(1).AnswerString(), u"国");
}

// More saved entries than stage kanji: the rebuild reads only the entries it has.
TEST(CrossKanjiRebuildTest, SavedEntriesBeyondTheStageListAreLeftOut)
{
    auto played = PlayedStage();
    // The kanji list is cut to one after the five entries were made, so the saved state holds more
    // entries than the stage has questions.
    played->questionKanjiList = {u"日"};
    const auto saved = Saved(*played, Scene::CrossKanjiQuestion);
    // Confirms that the mismatch survived the save. With a shortened entry list the checks below
    // would pass without testing anything.
    ASSERT_EQ(saved->GetCrossKanjiResultQuestionDataNum(), 5);
    const auto data = CrossKanjiQuestionDataManager::RebuildModeResultData(*saved, false);
    EXPECT_EQ(data->questionResultListData->kanjiGameResultDataNum(), 1);
    EXPECT_EQ(data->Entry(0).AnswerString(), u"日");
}

// The result screen's suspend file keeps the whole record, the stage cleared so far and its time too.
TEST(CrossKanjiResultSuspendTest, ThePlayStateOfTheResultScreenKeepsTheWholeRecord)
{
    const auto played = PlayedStage();
    // Made straight from the played data, without the Saved helper, so what is checked is the
    // copying done by ResultCondition itself.
    const auto condition = CrossKanjiResultBinding::ResultCondition(*played);
    const KanjiGameResultRecordData& record = *condition->GetKanjiGameResultRecodData();
    EXPECT_EQ(record.ClearStageNo(), 2);
    // Here the 7 seconds are kept, unlike after ModeResultDataStageInit alone, where
    // RecordPlayTimeAdds counts up from zero.
    EXPECT_FLOAT_EQ(record.PlayTime(), 7.0f);
    EXPECT_EQ(record.ScoreValue(), 20);
    // All five entries are kept, the three unanswered ones included.
    EXPECT_EQ(condition->GetCrossKanjiResultQuestionDataNum(), 5);
    EXPECT_EQ(condition->GetCrossKanjiResultQuestionData(0)->AnswerString(), u"日");
}

} // namespace
} // namespace game::test
