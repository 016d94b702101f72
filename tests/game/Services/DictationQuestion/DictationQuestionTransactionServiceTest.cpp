/*
 * Checks how a suspended test is stored and how a level picks its question files. The first test
 * saves a condition, changes the scene so that the cache cannot answer, and loads it again, then
 * overwrites and deletes it. The second writes small numbered JSON files into a resource folder
 * and tells from a number in each answer which file was read. Both reach the service through the
 * component manager, on top of the save folder that the fixture provides.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/NullReferenceException.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "game/Data/File/SaveFolderFixture.h"
#include "game/Services/QuestionResourceFolder.h"

namespace game::test {
namespace {

using Scene = SceneTransitionManager::Scenes::Type;

class DictationQuestionTransactionServiceTest : public SaveFolderFixture {
protected:
    DictationQuestionTransactionService& Service()
    {
        return *ApplicationComponentManager::Instance().Get<DictationQuestionTransactionService>();
    }
};

TEST_F(DictationQuestionTransactionServiceTest, SuspendFileRoundTripWithTheSceneStamp)
{
    auto condition = std::make_shared<DictationQuestionCondition>();
    condition->category = Enums::Category::ReadQuestion;
    condition->currentLevel = 7;
    Service().SaveCondition(condition);
    EXPECT_EQ(condition->sceneType, Scene::Boot); // the active scene

    ChangeScene(); // read from the file, not the scene cache
    auto loaded = Service().LoadCondition();
    ASSERT_TRUE(loaded.IsDefined());
    // Another object with the same values shows that it was rebuilt from the file.
    EXPECT_NE(loaded.Get(), condition);
    EXPECT_EQ(loaded.Get()->sceneType, Scene::Boot);
    EXPECT_EQ(loaded.Get()->currentLevel, 7);
    EXPECT_EQ(loaded.Get()->category, Enums::Category::ReadQuestion);

    // A scene passed explicitly takes the place of the active scene in the stamp.
    Service().SaveCondition(loaded.Get(), Scene::WriteQuestionResult);
    ChangeScene();
    EXPECT_EQ(Service().LoadCondition().Get()->sceneType, Scene::WriteQuestionResult);

    Service().DeleteCondition();
    EXPECT_FALSE(Service().LoadCondition().IsDefined());
    EXPECT_TRUE(FilesInSaveFolder().empty());
    EXPECT_THROW(Service().SaveCondition(nullptr), NullReferenceException);
}

TEST_F(DictationQuestionTransactionServiceTest, QuestionFilesByLevel)
{
    QuestionResourceFolder resources(root / "Resources");
    for (int file = 1; file <= 10; ++file) {
        const std::string number = std::to_string(file);
        // The number stands behind the kanji, so the answer without ruby reads 字1 for file 1 and
        // 字10 for file 10.
        resources.Write("Json/kakitori/kanji_write_question_" + number,
            R"({"writeQuestions":[{"question":"[(字):{じ}])" + number + R"("}]})");
        // Two entries here against one in the write file, so mixing up the two kinds would show in
        // the count.
        resources.Write("Json/kakitori/kanji_read_question_" + number,
            R"({"readQuestions":[{"question":"[(字):{じ}])" + number + R"("},{"question":"x"}]})");
    }
    struct Case {
        int level;
        std::u16string fileMark;
    };
    // Levels count from 0 and files from 1, so level 8 reads file 9. Levels outside the range are
    // held at its ends: -1 reads file 1 and 10 reads file 10.
    for (const Case& c : {Case {0, u"1"}, Case {-1, u"1"}, Case {8, u"9"}, Case {9, u"10"}, Case {10, u"10"}}) {
        const auto writes = Service().LoadWriteQuestion(c.level);
        ASSERT_EQ(writes.Count(), 1) << c.level;
        EXPECT_EQ(writes[0]->AnswerNoRuby(), u"字" + c.fileMark) << c.level;
        const auto reads = Service().LoadReadQuestion(c.level);
        ASSERT_EQ(reads.Count(), 2) << c.level;
        EXPECT_EQ(reads[0]->AnswerNoRuby(), u"字" + c.fileMark) << c.level;
    }
    // Each load makes new question objects.
    EXPECT_NE(Service().LoadWriteQuestion(3)[0], Service().LoadWriteQuestion(3)[0]);
    EXPECT_EQ(DictationQuestionTransactionService::ConvertLevelToJsonLevelIndex(10), 9);

    // From here on resources come from a folder without files, where loading must throw.
    QuestionResourceFolder empty(root / "Empty");
    EXPECT_THROW(Service().LoadReadQuestion(1), NullReferenceException);
}

} // namespace
} // namespace game::test
