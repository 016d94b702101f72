// The family-crest quiz's play state: the bounded crest and name draw on a tiny list, the wrong-tap
// sentence with and without a reading area, the picture names, and the suspend file.
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestQuestionUIController.h"
#include "Framework/ArgumentException.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/KanjiSubGame/FamilyCrest/FamilyCrestQuestionDraw.h"
#include "Text/Utf.h"

#include <gtest/gtest.h>

#include <set>

namespace game::test {
namespace {

using Condition = FamilyCrestQuestionCondition;

// The type has a default because some tests need just the text and the index. The index is the
// crest's 0-based number, the same one that PicturePath turns into a picture name.
std::shared_ptr<FamilyCrestQuestion> Crest(const std::u16string& question, int index, const std::u16string& type = u"（巴紋）")
{
    auto crest = std::make_shared<FamilyCrestQuestion>();
    crest->SetQuestion(question);
    crest->SetCrest(type, index);
    return crest;
}

class FamilyCrestDrawTest : public ::testing::Test {
protected:
    // Runs anew for every test, so the list of crests already asked starts empty each time.
    FamilyCrestDrawTest()
    {
        // Five crests, two of them under one name: four names in all.
        crests.Add(Crest(u"[(三つ巴):{みつどもえ}]", 0));
        crests.Add(Crest(u"[(九曜):{くよう}]", 1, u"（星紋）"));
        crests.Add(Crest(u"[(桔梗):{ききょう}]", 2, u"（桔梗紋）"));
        crests.Add(Crest(u"[(梅鉢):{うめばち}]", 3, u"（梅紋）"));
        crests.Add(Crest(u"[(梅鉢):{うめばち}]", 4, u"（梅紋）"));
        condition.SetResultStartInit(Condition::QuestionsPerStage);
    }

    List<std::shared_ptr<FamilyCrestQuestion>> crests;
    Condition condition;
};

TEST_F(FamilyCrestDrawTest, EveryCrestOnceWithDistinctNamesThenTheArgumentError)
{
    std::set<int> asked;
    for (int i = 0; i < crests.Count(); ++i) {
        // The draw records the crest it picked by itself: the test never adds to
        // questionedIndexList, yet finds five entries there at the end.
        FamilyCrestQuestionDraw::SettingQuestionData(condition, crests, 4);
        asked.insert(condition.currentIndex);
        const List<std::u16string>& names = condition.choicedStringList;
        // Four choices use up all four names, so both 梅鉢 crests must count as one name or the list
        // would hold it twice. The count is fatal because the right answer's position is read from
        // the list next.
        ASSERT_EQ(names.Count(), 4);
        EXPECT_EQ(names[condition.rightAnswerChoiceIndex], condition.currentQuestion->KanjiString());
        EXPECT_EQ(std::set<std::u16string>(names.begin(), names.end()).size(), 4u) << "no name twice";
    }
    EXPECT_EQ(asked.size(), 5u);
    EXPECT_EQ(condition.questionedIndexList.Count(), 5);
    // All five crests have been asked, so the sixth draw has none left although there are still
    // enough names.
    EXPECT_THROW(FamilyCrestQuestionDraw::SettingQuestionData(condition, crests, 4), ArgumentException);
}

TEST_F(FamilyCrestDrawTest, FewerNamesThanChoicesIsTheArgumentErrorNotALoop)
{
    // Five crests would seem enough for five choices, but with 梅鉢 there twice they have just four
    // names.
    EXPECT_THROW(FamilyCrestQuestionDraw::SettingQuestionData(condition, crests, 5), ArgumentException);
}

TEST(FamilyCrestWrongSentenceTest, TheTappedNameInRedInPlaceOfTheNameAndItsReading)
{
    // In the second case the text outside the marks, 丸に, stays in front of the tapped name. The
    // name, its reading and the marks around them are replaced together.
    const struct {
        const char16_t* question;
        const char16_t* shown;
    } cases[] = {
        {u"[(三つ巴):{みつどもえ}]", u"<color=red>九曜</color>"},
        {u"丸に[(二つ引):{ふたつひき}]", u"丸に<color=red>九曜</color>"},
        {u"(三つ巴)", u"<color=red>九曜</color>"}, // no reading area: in place of the marks
        {u"三つ巴", u"<color=red>九曜</color>"},   // no answer at all: the name alone, never a loop
    };
    for (const auto& c : cases) {
        auto crest = Crest(c.question, 0);
        // The question is turned into UTF-8 so that a failure message can print it.
        EXPECT_EQ(FamilyCrestQuestionUIController::WrongSentence(*crest, u"九曜"), c.shown) << engine::ToUtf8(c.question);
    }
}

TEST(FamilyCrestPictureTest, CrestIndexFourIsPictureFive)
{
    // The picture number is the index plus one, padded to two digits: 0 gives 01, 4 gives 05 and
    // 32 gives 33.
    EXPECT_EQ(FamilyCrestQuestions::PicturePath(0), "Textures/Question/FamilyCrest/kamon_01");
    EXPECT_EQ(FamilyCrestQuestions::PicturePath(4), "Textures/Question/FamilyCrest/kamon_05");
    EXPECT_EQ(FamilyCrestQuestions::PicturePath(32), "Textures/Question/FamilyCrest/kamon_33");
}

TEST(FamilyCrestSuspendFileTest, KeepsTheRunAndPacksTheCrestWithoutTheParsedCaches)
{
    auto condition = std::make_shared<Condition>();
    condition->SetResultStartInit(5);
    condition->currentQuestion = Crest(u"[(九曜):{くよう}]", 2, u"（星紋）");
    (void)condition->currentQuestion->KanjiSentence(); // fills the caches, which are not written
    condition->currentAnswer = u"桔梗";
    condition->questionedIndexList.Add(2);
    condition->currentState = Condition::State::WatchedAnswer;
    // Called after the current question is set, because it stores that question in
    // questionAnswers, where the crest's index 2 is looked up after loading.
    condition->AddQuestionAnswerList();
    const auto back = MessagePackSerializer::Unpack<std::shared_ptr<Condition>>(MessagePackSerializer::Pack(condition));
    // Worked out again from the saved question text after loading, since the parsed parts are not
    // in the file.
    EXPECT_EQ(back->currentQuestion->KanjiString(), u"九曜");
    EXPECT_EQ(back->currentQuestion->CrestType(), u"（星紋）");
    EXPECT_EQ(back->currentQuestion->CrestIndex(), 2);
    EXPECT_EQ(back->currentAnswer, u"桔梗");
    EXPECT_EQ(back->questionedIndexList[0], 2);
    EXPECT_EQ(back->questionAnswers[0].FamilyCrestQuestion()->CrestIndex(), 2);
    EXPECT_EQ(back->currentState, Condition::State::WatchedAnswer);

    std::vector<std::string> crestFields;
    MessagePackSerializer::ForEachSerialisedField<FamilyCrestQuestion>(
        [&](const auto& field) { crestFields.emplace_back(field.name); });
    // The caches were filled on a crest of this type just before, yet the field list holds none of
    // them: the crest's type and index come first, then the text fields.
    EXPECT_EQ(crestFields,
        (std::vector<std::string> {"crestType", "crestIndex", "question", "anotherAnswer", "description"}));
    std::vector<std::string> names;
    MessagePackSerializer::ForEachSerialisedField<Condition>([&](const auto& field) { names.emplace_back(field.name); });
    // Fatal, so that positions 4 and 16 are not read from a shorter list. Together with the last
    // name, these checks catch a field that is added, dropped or moved across them.
    ASSERT_EQ(names.size(), 23u);
    EXPECT_EQ(names[4], "questionedIndexList");
    EXPECT_EQ(names[16], "currentAnswer");
    EXPECT_EQ(names.back(), "isRightedAnswer");
}

} // namespace
} // namespace game::test
