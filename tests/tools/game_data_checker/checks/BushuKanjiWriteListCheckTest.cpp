/*
 * Checks the bushu_kanji_write_list check, in which a question names a radical and lists the kanji
 * accepted as answers. EveryLevel builds a list that passes, with one question for each level from
 * 1 to 5; the fault tests append a question to it or remove one, and Check writes the result as
 * the JSON resource before running the check. The appended question is then the only new source of
 * faults.
 */
#include "tools/game_data_checker/GameDataFixture.h"

#include <gmock/gmock.h>

namespace tools::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The checks open the real handwriting model: these kanji are among its classes, 𠀋 is not.
class BushuKanjiWriteListCheckTest : public GameDataFixture {
protected:
    BushuKanjiWriteListCheckTest()
    {
        // 𠀋 is entered with radical 85 and put in the font like the others, so what sets it apart
        // is the handwriting model. 松 and 森 carry radical 75 and serve the cases about a wrong
        // radical or place.
        AddKanji("海 3324 U6d77 B85 G2 S9 {sea}\n池 3353 U6c60 B85 G2 S6 {pond}\n港 3941 U6e2f B85 G3 S12 {harbour}\n"
                 "湖 3850 U6e56 B85 G3 S12 {lake}\n波 4748 U6ce2 B85 G3 S8 {wave}\n松 3E3E U677e B75 G4 S8 {pine}\n"
                 "森 3F39 U68ee B75 G1 S12 {forest}\n𠀋 0000 U2000b B85 S7 {x}\n");
        SetFontKanji(U"海池港湖波松森𠀋");
    }

    static nlohmann::json Question(int level, const std::string& name, const std::vector<std::string>& kanji)
    {
        return {{"answerLevel", level}, {"bushuName", name}, {"bushuKanjiList", kanji}};
    }

    // One question of every level, each accepting five kanji of さんずい.
    static nlohmann::json EveryLevel()
    {
        nlohmann::json questions = nlohmann::json::array();
        for (int level = 1; level <= 5; ++level)
            questions.push_back(Question(level, "さんずい_の漢字", {"海", "池", "港", "湖", "波"}));
        return questions;
    }

    std::vector<std::string> Check(const nlohmann::json& questions)
    {
        WriteResource("Json/Bushu/json_bushu_kanji_write_list.json",
            nlohmann::json {{"bushuNameKanjiList", questions}}.dump());
        return RunCheck("bushu_kanji_write_list");
    }
};

TEST_F(BushuKanjiWriteListCheckTest, RecognisableKanjiOfTheRadicalForEveryLevelPass)
{
    EXPECT_THAT(Check(EveryLevel()), IsEmpty());
}

TEST_F(BushuKanjiWriteListCheckTest, EachFaultOfAQuestionIsNamed)
{
    struct Case {
        const char* name;
        nlohmann::json question;
        const char* fault;
    };
    // きへん and き both lead to the radical of 松, but the name must also fit where the radical stands
    // in the kanji. The last case leaves out the _の漢字 ending and still counts as a repeat of the
    // さんずい question that level 5 has already.
    const Case cases[] = {
        {"unknown to the model", Question(1, "さんずい_の漢字", {"海", "池", "𠀋"}), "𠀋 is not a character of the handwriting model"},
        {"another radical", Question(1, "さんずい_の漢字", {"海", "池", "松"}), "松 does not carry radical 85"},
        {"fewer kanji than cells", Question(3, "きへん_の漢字", {"松"}), "1 accepted kanji for 4 cells"},
        {"unknown radical name", Question(2, "なにか_の漢字", {"海", "池", "港", "湖"}), "no radical number known for なにか"},
        {"level out of range", Question(6, "さんずい_の漢字", {"海"}), "answerLevel is not 1 to 5"},
        {"name of another place", Question(2, "き_の漢字", {"松"}), "松: its radical on the left is 木_きへん, not き"},
        {"place not reviewed", Question(2, "きへん_の漢字", {"森"}), "森 has no reviewed place of its radical 75"},
        {"same radical twice in a level", Question(5, "さんずい", {"海", "池", "港", "湖", "波"}), "さんずい twice in level 5"},
    };
    for (const Case& c : cases) {
        // A fresh list for each case keeps an earlier faulty question from showing up in a later
        // one.
        nlohmann::json questions = EveryLevel();
        questions.push_back(c.question);
        EXPECT_THAT(Check(questions), Contains(HasSubstr(c.fault))) << c.name;
    }
}

TEST_F(BushuKanjiWriteListCheckTest, ALevelWithoutQuestionsFails)
{
    nlohmann::json questions = EveryLevel();
    // Levels count from 1 and the array from 0, so index 3 is the question of level 4.
    questions.erase(questions.begin() + 3);
    EXPECT_THAT(Check(questions), Contains(HasSubstr("level 4 has no questions")));
}

} // namespace
} // namespace tools::testing
