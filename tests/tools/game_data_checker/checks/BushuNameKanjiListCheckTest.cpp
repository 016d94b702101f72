/*
 * Tests the bushu_name_kanji_list check, which reads two sources together: the list that files
 * kanji under radical names, and the write-question files whose answers are asked about. A test
 * first calls WriteQuestionFiles to set how many question groups there are and what they answer,
 * then passes the filing list to Check. Faults can come from an entry of the list or from a level
 * that finds too few groups with a filed answer.
 */
#include "tools/game_data_checker/GameDataFixture.h"

#include <gmock/gmock.h>

namespace tools::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

const std::string kFile = "Json/Bushu/json_bushu_name_kanji_list.json";

class BushuNameKanjiListCheckTest : public GameDataFixture {
protected:
    BushuNameKanjiListCheckTest()
    {
        // 沖 is left out of both kanjidic and the font, which the last case of the entry faults
        // relies on.
        AddKanji("海 3324 U6d77 B85 G2 S9 F200 {sea}\n池 3353 U6c60 B85 G2 S6 F1281 {pond}\n"
                 "松 3E3E U677e B75 G4 S8 F1009 {pine}\n木 4C5A U6728 B75 G1 S4 F317 {tree}\n"
                 "森 3F39 U68ee B75 G1 S12 F549 {forest}\n");
        SetFontKanji(U"海池松木森氵");
    }

    // Write-question files 2 to 10, each with `groups` groups of three whose first answer is `answer`.
    void WriteQuestionFiles(int groups, const std::string& answer, const std::string& reading = "よみ")
    {
        // Nine files of the same content. The first question of each group of three carries the
        // given answer; the other two answer 言葉, which has two kanji and so cannot pass for a
        // one-kanji answer. With 30 groups a file holds 90 questions.
        for (int file = 2; file <= 10; ++file) {
            nlohmann::json questions = nlohmann::json::array();
            for (int i = 0; i < 3 * groups; ++i)
                questions.push_back({{"question", i % 3 == 0 ? "[(" + answer + "):{" + reading + "}]を見た。" : "[(言葉):{ことば}]だ。"}});
            WriteResource("Json/kakitori/kanji_write_question_" + std::to_string(file) + ".json",
                nlohmann::json {{"writeQuestions", questions}}.dump());
        }
    }

    std::vector<std::string> Check(const nlohmann::json& entries)
    {
        WriteResource(kFile, nlohmann::json {{"bushuNameKanjiList", entries}}.dump());
        return RunCheck("bushu_name_kanji_list");
    }

    // The filing agrees with the kanjidic lines above: 海 and 池 have radical 85, 松 has radical 75
    // and carries it on the left.
    const nlohmann::json entries_ = nlohmann::json::parse(
        R"([{"bushuName": "氵_さんずい", "bushuKanjiList": ["海", "池"]},)"
        R"( {"bushuName": "木_きへん", "bushuKanjiList": ["松"]}])");
};

TEST_F(BushuNameKanjiListCheckTest, FiledAnswersForEveryStagePass)
{
    // Thirty groups are as many as level 9 asks for, so no level runs short.
    WriteQuestionFiles(30, "海");
    EXPECT_THAT(Check(entries_), IsEmpty());
}

TEST_F(BushuNameKanjiListCheckTest, EachFaultOfAnEntryIsNamed)
{
    WriteQuestionFiles(30, "海");
    struct Case {
        const char* name;
        const char* entries;
        const char* fault;
    };
    // A case replaces the whole filing list, while the write questions go on answering 海. Where 海
    // is no longer filed, levels can run short as well, so the expected text is looked for among
    // all faults.
    const Case cases[] = {
        {"radical differs", R"([{"bushuName": "木_きへん", "bushuKanjiList": ["海"]}])", "海 has radical 85 in kanjidic, not 75"},
        {"filed twice", R"([{"bushuName": "氵_さんずい", "bushuKanjiList": ["海"]}, {"bushuName": "氵_さんずい", "bushuKanjiList": ["海"]}])",
            "海 is filed under 氵_さんずい already"},
        {"no kana name", R"([{"bushuName": "氵さんずい", "bushuKanjiList": ["海"]}])", "is not radical, \"_\" and its name in kana"},
        {"unknown form", R"([{"bushuName": "ア_あ", "bushuKanjiList": ["海"]}])", "no radical number known"},
        {"two kanji in one string", R"([{"bushuName": "氵_さんずい", "bushuKanjiList": ["海池"]}])", "is not one kanji"},
        {"name of another place", R"([{"bushuName": "木_き", "bushuKanjiList": ["松"]}])",
            "松: its radical on the left is 木_きへん, not 木_き"},
        {"place not reviewed", R"([{"bushuName": "木_き", "bushuKanjiList": ["森"]}])",
            "森 has no reviewed place of its radical 75"},
        {"kanji outside the font", R"([{"bushuName": "氵_さんずい", "bushuKanjiList": ["海", "沖"]}])", "沖 is not in the font"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Check(nlohmann::json::parse(c.entries)), Contains(HasSubstr(c.fault))) << c.name;
}

TEST_F(BushuNameKanjiListCheckTest, AReadingThatNamesTheAnswerFails)
{
    // The reading printed with the question equals the kana part of 氵_さんずい, which would give the
    // answer away. The message says #0 because the first question of a file opens its first group.
    WriteQuestionFiles(30, "海", "さんずい");
    EXPECT_THAT(Check(entries_), Contains(HasSubstr("kanji_write_question_2.json #0: the reading shown is the name "
                                                    "asked for, 氵_さんずい")));
}

TEST_F(BushuNameKanjiListCheckTest, ALevelWithTooFewFiledGroupsFails)
{
    // 森 is in kanjidic but not filed in entries_, so none of the 30 groups counts and level 1
    // finds 0 of the 15 it needs.
    WriteQuestionFiles(30, "森");
    EXPECT_THAT(Check(entries_), Contains(HasSubstr("level 1: 0 question groups with a filed answer for 15 questions")));
}

TEST_F(BushuNameKanjiListCheckTest, ALevelWithTooFewOneKanjiAnswersFails)
{
    WriteQuestionFiles(16, "海"); // 16 groups serve levels 1-8 (15 questions), not level 9 (30)
    const std::vector<std::string> faults = Check(entries_);
    EXPECT_THAT(faults, Contains(HasSubstr("level 9: 16 question groups with a filed answer for 30 questions; its "
                                           "write questions have only 16 groups with a one-kanji answer")));
    // Sixteen groups are enough for 15 questions, so the shortage must not be reported below level
    // 9.
    EXPECT_THAT(faults, Not(Contains(HasSubstr("level 8:"))));
}

} // namespace
} // namespace tools::testing
