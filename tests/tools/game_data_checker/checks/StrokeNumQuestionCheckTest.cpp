/*
 * Tests the stroke_num_kanji_question check, which needs enough kanji of every stroke count for
 * the questions and for the wrong choices taken from neighbouring counts. The constructor makes
 * ten kanji for each count from 2 to 20 and keeps them in lists_, which passes as it is. A test
 * changes a copy and gives it to Check, which turns the map into JSON records and runs the check.
 */
#include "tools/game_data_checker/GameDataFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace tools::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class StrokeNumQuestionCheckTest : public GameDataFixture {
protected:
    // Ten made-up kanji for every count from 2 to 20, each with one count in kanjidic and in the font.
    StrokeNumQuestionCheckTest()
    {
        std::string kanjidic;
        std::u32string font;
        // Runs on across the counts, so no kanji is used twice: 19 counts of 10 take 190 code
        // points from U+4E00, well short of 臣 at U+81E3.
        char32_t next = 0x4E00;
        for (int strokes = 2; strokes <= 20; ++strokes)
            for (int i = 0; i < 10; ++i, ++next) {
                lists_[strokes].push_back(ToUtf8(std::u32string(1, next)));
                // Only the kanji and its S field differ between these lines; the codes and the
                // other fields are the same filler for all.
                kanjidic += lists_[strokes].back() + " 3021 U4e00 B1 G1 S" + std::to_string(strokes) + " F100 {x}\n";
                font += next;
            }
        // Two S fields, 7 and 6, leave the count of 臣 open, so it may not be listed under either.
        kanjidic += "臣 3F43 U81e3 B131 G4 S7 S6 F638 {retainer}\n";
        AddKanji(kanjidic);
        SetFontKanji(font + U"臣");
    }

    std::vector<std::string> Check(const std::map<int, std::vector<std::string>>& lists)
    {
        nlohmann::json records = nlohmann::json::array();
        for (const auto& [strokes, kanji] : lists)
            records.push_back({{"questionStrokeNum", strokes}, {"strokeKanjiList", kanji}});
        WriteResource("Json/StrokeNum/stroke_num_kanji_question.json",
            nlohmann::json {{"strokeNumKanjiQuestion", records}}.dump());
        return RunCheck("stroke_num_kanji_question");
    }

    std::map<int, std::vector<std::string>> lists_;
};

TEST_F(StrokeNumQuestionCheckTest, ListsThatServeEveryStagePass) { EXPECT_THAT(Check(lists_), IsEmpty()); }

TEST_F(StrokeNumQuestionCheckTest, EachFaultIsNamed)
{
    struct Case {
        const char* name;
        void (*change)(std::map<int, std::vector<std::string>>&);
        const char* fault;
    };
    // Ten kanji per count is just enough for 6 strokes, so taking one away is a fault. Cutting 19
    // strokes to six kanji is reported for 20, which draws its seven distractors from there, and
    // dropping 2 strokes shows up in the same way at 3.
    const Case cases[] = {
        {"disputed count", [](auto& l) { l[7].push_back("臣"); }, "臣 has no undisputed count"},
        {"wrong count", [](auto& l) { l[5].push_back(l[6][0]); }, "has 6 strokes in kanjidic"},
        {"kanji twice", [](auto& l) { l[9].push_back(l[9][0]); }, "twice"},
        {"two stages of one count need ten", [](auto& l) { l[6].pop_back(); }, "6 strokes: 10 kanji needed"},
        {"eight choices need seven distractors", [](auto& l) { l[19].resize(6); },
            "19 strokes: 7 distractors needed for 20"},
        {"count missing", [](auto& l) { l.erase(2); }, "2 strokes: 3 distractors needed for 3"},
    };
    for (const Case& c : cases) {
        auto lists = lists_;
        c.change(lists);
        EXPECT_THAT(Check(lists), Contains(HasSubstr(c.fault))) << c.name;
    }
}

TEST_F(StrokeNumQuestionCheckTest, ACountListedTwiceIsAFault)
{
    // Written by hand because the map that Check takes cannot hold one count twice.
    WriteResource("Json/StrokeNum/stroke_num_kanji_question.json",
        R"({"strokeNumKanjiQuestion": [{"questionStrokeNum": 3, "strokeKanjiList": []},)"
        R"( {"questionStrokeNum": 3, "strokeKanjiList": []}]})");
    EXPECT_THAT(RunCheck("stroke_num_kanji_question"), Contains(HasSubstr("3 strokes listed twice")));
}

} // namespace
} // namespace tools::testing
