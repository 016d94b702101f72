/*
 * Checks how the reading and writing question records turn one marked-up text into their views,
 * and how these survive JSON and the save format. Square brackets hold a base and its reading
 * split by a colon, parentheses mark the target, and braces mark the target's reading. A reading
 * question hides the reading behind ○ and a writing question hides the target. Setting the text
 * parses nothing: the first view asked for runs its parse and keeps the result, and that result is
 * saved with the record. Positions count from 0 and include the markup that stays in the sentence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Text/TextElements.h"
#include "Models/DictationQuestion/ReadQuestionAnswer.h"
#include "Models/DictationQuestion/ReadQuestions.h"
#include "Models/DictationQuestion/RememberQuestionData.h"
#include "Models/DictationQuestion/WriteQuestionAnswer.h"
#include "Models/DictationQuestion/WriteQuestions.h"
#include "Text/Utf.h"
#include "Json/JsonError.h"
#include "Json/JsonUtility.h"

namespace {

using namespace game;

// The question comes back unparsed, so a test decides which view triggers the first parse.
std::shared_ptr<ReadQuestion> Read(const std::u16string& text)
{
    auto question = std::make_shared<ReadQuestion>();
    question->SetQuestion(text);
    return question;
}

std::shared_ptr<WriteQuestion> Write(const std::u16string& text)
{
    auto question = std::make_shared<WriteQuestion>();
    question->SetQuestion(text);
    return question;
}

std::vector<std::u16string> Items(const List<std::u16string>& list) { return {list.begin(), list.end()}; }

// Holds its own copies of the texts, so the table does not depend on the caches inside the
// questions.
struct ViewCase {
    const char* view;
    std::u16string actual;
    std::u16string expected;
};

TEST(QuestionRecords, WorkedExampleGivesEveryView)
{
    const std::u16string text = u"[(漢字):{かんじ}]を[書:か]く";
    auto read = Read(text);
    auto write = Write(text);
    const std::vector<ViewCase> cases {
        {"read KanjiSentence", read->KanjiSentence(), u"[漢字:○○○]を[書:か]く"},
        {"read KanjiChara", read->KanjiChara(), u"漢字"},
        {"read YomiString", read->YomiString(), u"かんじ"},
        {"read DefaultAnswer", read->DefaultAnswer(), u"○○○"},
        {"read AnswerNoRuby", read->AnswerNoRuby(), u"漢字を書く"},
        {"write KanjiSentence", write->KanjiSentence(), u"[○○:かんじ]を[書:か]く"},
        {"write KanjiChara", write->KanjiChara(), u"漢字"},
        {"write KanjiString", write->KanjiString(), u"漢字"},
        {"write DefaultAnswer", write->DefaultAnswer(), u"○○"},
        {"write AnswerNoRuby", write->AnswerNoRuby(), u"漢字を書く"},
        {"write AnswerAreaInKanjiSentence", write->AnswerAreaInKanjiSentence(), u"[○○:かんじ]"},
    };
    // Both sides are compared as UTF-8, and the view's name tells which row failed.
    for (const ViewCase& c : cases)
        EXPECT_EQ(engine::ToUtf8(c.actual), engine::ToUtf8(c.expected)) << c.view;
    EXPECT_EQ(Items(read->YomiCharas()), (std::vector<std::u16string> {u"か", u"ん", u"じ"}));
    EXPECT_EQ(Items(write->KanjiCharas()), (std::vector<std::u16string> {u"漢", u"字"}));
    // In [漢字:○○○] the bracket is 0, the two kanji 1 and 2 and the colon 3, so the first hidden
    // reading character is at 4.
    EXPECT_EQ(read->ReadTargetIndexOfKanjiSentence(), 4);
    // The writing index gives the last ○ of the target instead: in [○○:かんじ] that is 2.
    EXPECT_EQ(write->KanjiIndexInSentence(), 2);
    EXPECT_EQ(write->AnswerNoRubyKanjiIndex(), 0);
    EXPECT_TRUE(read->IsHiragana());
    EXPECT_FALSE(read->IsKatakana());
}

TEST(QuestionRecords, KanjiOutsideTheBasicPlaneIsOneElement)
{
    // 𠮟 (U+20B9F) is two code units but one element: positions count elements.
    auto read = Read(u"[(𠮟責):{しっせき}]を受けた");
    // The read sentence shows １ in place of 𠮟, a single code unit instead of two, while KanjiChara
    // keeps the real character.
    EXPECT_EQ(read->KanjiSentence(), u"[１責:○○○○]を受けた");
    EXPECT_EQ(read->KanjiChara(), u"𠮟責");
    EXPECT_EQ(read->ReadTargetIndexOfKanjiSentence(), 4);

    auto write = Write(u"部下を[(𠮟):{しか}]る");
    EXPECT_EQ(write->KanjiSentence(), u"部下を[○:しか]る"); // the write sentence hides it anyway
    EXPECT_EQ(Items(write->KanjiCharas()), (std::vector<std::u16string> {u"𠮟"}));
    // 部, 下, を and the bracket take 0 to 3, so ○ is at 4. Without the bracket, the plain text below
    // has the target at 3.
    EXPECT_EQ(write->KanjiIndexInSentence(), 4);
    EXPECT_EQ(write->DefaultAnswer(), u"○");
    EXPECT_EQ(write->AnswerNoRuby(), u"部下を𠮟る");
    EXPECT_EQ(write->AnswerNoRubyKanjiIndex(), 3);
}

// Both targets join into one answer, 春秋, with one ○ for each. In [○:はる]と[○:あき] the marks are at 1
// and 8 and the index keeps 8, yet the answer area is the first group.
TEST(QuestionRecords, TwoTargetGroupsFormOneWordAndTheLastPositionWins)
{
    auto write = Write(u"[(春):{はる}]と[(秋):{あき}]");
    EXPECT_EQ(write->KanjiString(), u"春秋");
    EXPECT_EQ(write->KanjiSentence(), u"[○:はる]と[○:あき]");
    EXPECT_EQ(write->KanjiIndexInSentence(), 8);
    EXPECT_EQ(write->DefaultAnswer(), u"○○");
    EXPECT_EQ(write->AnswerNoRuby(), u"春と秋");
    EXPECT_EQ(write->AnswerNoRubyKanjiIndex(), 2);
    EXPECT_EQ(write->AnswerAreaInKanjiSentence(), u"[○:はる]");
}

TEST(QuestionRecords, MarkupEdgeCases)
{
    // A ruby group after the answer group stays in the sentence; the plain text keeps its base.
    auto furigana = Write(u"[(川):{かわ}]の[畔:ほとり]");
    EXPECT_EQ(furigana->KanjiSentence(), u"[○:かわ]の[畔:ほとり]");
    EXPECT_EQ(furigana->AnswerNoRuby(), u"川の畔");

    // An unclosed bracket keeps its flag to the end of the text.
    auto unclosedTarget = Write(u"[(漢字:{かんじ}]");
    // With the target still open, the colon and the square bracket count as target characters,
    // while the braces are dropped as markup.
    EXPECT_EQ(unclosedTarget->KanjiString(), u"漢字:かんじ]");
    auto unclosedReading = Read(u"[(字):{じ]です");
    EXPECT_EQ(unclosedReading->YomiString(), u"じ]です");
    // The open reading takes in four characters, じ, ], で and す, and each becomes a ○, the closing
    // bracket included.
    EXPECT_EQ(unclosedReading->KanjiSentence(), u"[字:○○○○");
    // Everything after the colon counts as reading until a closing bracket comes, so を読む is lost
    // from the plain text.
    EXPECT_EQ(Read(u"[本:ほん を読む")->AnswerNoRuby(), u"本");

    // No target and no reading: empty views, index 0, and no answer area.
    auto plain = Write(u"ただの文");
    EXPECT_EQ(plain->DefaultAnswer(), u"");
    EXPECT_EQ(plain->KanjiIndexInSentence(), 0);
    EXPECT_EQ(plain->AnswerAreaInKanjiSentence(), u"");
    auto noReading = Read(u"(字)");
    EXPECT_EQ(noReading->DefaultAnswer(), u"");
    // With no reading there is no character to fail the test, so the answer is true.
    EXPECT_TRUE(noReading->IsHiragana());

    // A katakana reading is not hiragana; an answer group ending in placeholders is still found.
    EXPECT_TRUE(Read(u"[(缶):{カン}]")->IsKatakana());
    // Here the target stands on the reading side of the colon, and the group is still recognised
    // by its ○.
    EXPECT_EQ(Write(u"[かん:(缶)]")->AnswerAreaInKanjiSentence(), u"[かん:○]");
}

// Each question gets DefaultAnswer as its very first call, so the number of ○ is right only if
// that call runs the parse itself.
TEST(QuestionRecords, DefaultAnswerFirstRunsTheParse)
{
    auto read = Read(u"[(山):{やま}]");
    EXPECT_EQ(read->DefaultAnswer(), u"○○");
    EXPECT_EQ(read->YomiString(), u"やま");
    auto write = Write(u"[(山):{やま}]");
    EXPECT_EQ(write->DefaultAnswer(), u"○");
    EXPECT_EQ(write->KanjiChara(), u"山");
}

// A missing description reads as empty text and an unknown field such as other is skipped, but a
// number where a text belongs throws.
TEST(QuestionRecords, FilesReadByFieldNameWithAbsentTextsEmpty)
{
    const auto reads = engine::JsonUtility::FromJson<ReadQuestions>(
        R"({"readQuestions":[{"question":"[(海):{うみ}]へ行く","description":"説明"},{"question":"[(空):{そら}]"}]})");
    ASSERT_EQ(reads.readQuestions.Count(), 2);
    EXPECT_EQ(reads.readQuestions[0]->Description(), u"説明");
    EXPECT_EQ(reads.readQuestions[1]->Description(), u"");
    EXPECT_EQ(reads.readQuestions[1]->YomiString(), u"そら");

    const auto writes = engine::JsonUtility::FromJson<WriteQuestions>(
        R"({"writeQuestions":[{"question":"[(渡):{わた}]る","anotherAnswer":"亘"}],"other":1})");
    ASSERT_EQ(writes.writeQuestions.Count(), 1);
    EXPECT_EQ(writes.writeQuestions[0]->AnotherAnswer(), u"亘");
    EXPECT_EQ(writes.writeQuestions[0]->Description(), u"");
    EXPECT_THROW(
        engine::JsonUtility::FromJson<WriteQuestions>(R"({"writeQuestions":[{"question":3}]})"), engine::JsonError);
}

TEST(QuestionRecords, CachesRestoredFromASaveTakePriorityOverTheText)
{
    auto write = Write(u"[(花):{はな}]");
    // These two calls are made only to fill their caches, so that the parsed results go into the
    // save.
    write->KanjiSentence();
    write->AnswerNoRuby();
    auto answer = std::make_shared<WriteQuestionAnswer>();
    answer->SetWriteQuestion(write);
    answer->SetLevel(10);
    answer->SetIndex(4);
    const auto bytes = MessagePackSerializer::Pack(answer);

    auto restored = MessagePackSerializer::Unpack<std::shared_ptr<WriteQuestionAnswer>>(bytes);
    ASSERT_TRUE(restored->WriteQuestion());
    EXPECT_EQ(restored->Level(), 10);
    EXPECT_EQ(restored->Index(), 4);
    // The new text changes neither view, because the restored record already counts both as
    // parsed.
    restored->WriteQuestion()->SetQuestion(u"[(木):{き}]");
    EXPECT_EQ(restored->WriteQuestion()->KanjiSentence(), u"[○:はな]");
    EXPECT_EQ(restored->WriteQuestion()->AnswerNoRuby(), u"花");

    auto read = Read(u"[(月):{つき}]");
    // Only the reading is parsed before the save. Each group of views has its own parsed mark, so
    // the reading stays つき while the plain text is still open.
    read->YomiString();
    auto readAnswer = std::make_shared<ReadQuestionAnswer>();
    readAnswer->readQuestion = read;
    auto restoredRead =
        MessagePackSerializer::Unpack<std::shared_ptr<ReadQuestionAnswer>>(MessagePackSerializer::Pack(readAnswer));
    restoredRead->readQuestion->SetQuestion(u"[(日):{ひ}]");
    EXPECT_EQ(Items(restoredRead->readQuestion->YomiCharas()), (std::vector<std::u16string> {u"つ", u"き"}));
    // The plain sentence had not been parsed before the save: it parses the text now.
    EXPECT_EQ(restoredRead->readQuestion->AnswerNoRuby(), u"日");
}

// Visits the fields by type, without an object, in the order in which they are saved.
template <class T>
std::vector<std::string> SavedFieldNames()
{
    std::vector<std::string> names;
    MessagePackSerializer::ForEachSerialisedField<T>([&](const auto& field) { names.emplace_back(field.name); });
    return names;
}

// The names and their order belong to the save format. Renaming, moving or removing a member would
// change what is written, and this test would fail.
TEST(QuestionRecords, SaveFormKeepsTheReservedFieldsAndTheAnswerOrder)
{
    const auto writeNames = SavedFieldNames<WriteQuestion>();
    ASSERT_EQ(writeNames.size(), 16u);
    EXPECT_EQ(writeNames[6], "_isInit2");
    EXPECT_EQ(writeNames[15], "_answerNoRubyKanjiIndex");
    EXPECT_EQ(SavedFieldNames<ReadQuestion>().size(), 11u);
    EXPECT_EQ(SavedFieldNames<ReadQuestionAnswer>(),
        (std::vector<std::string> {"readQuestion", "level", "index", "isRightAnswer", "isUseHint"}));
    EXPECT_EQ(SavedFieldNames<WriteQuestionAnswer>().front(), "writeQuestion");
}

TEST(QuestionRecords, MemoryKanjiAreEightyDistinct)
{
    const auto elements = engine::TextElements::Split(RememberQuestionData::Kanji);
    EXPECT_EQ(elements.size(), 80u);
    EXPECT_EQ(std::set<std::u16string_view>(elements.begin(), elements.end()).size(), 80u);
    // Eighty elements in eighty code units means that no kanji here needs a surrogate pair, so an
    // index into the text is also an index of a kanji.
    EXPECT_EQ(RememberQuestionData::Kanji.size(), 80u);
}

} // namespace
