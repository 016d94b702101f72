/*
 * Feeds the antonym_question check lists of word pairs and compares the fault strings it returns.
 * The fixture's constructor fills the word list and the font with 300 made-up pairs that pass; a
 * test copies pairs_, alters the copy and hands it to Check, which writes the JSON resource and
 * then runs the check on it. An empty result means the list is accepted. Words a test brings in
 * itself have to be added to the word list and the font first, or faults unrelated to the test
 * appear.
 */
#include "tools/game_data_checker/GameDataFixture.h"

#include <gmock/gmock.h>

namespace tools::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Pair {
    std::string left, leftReading, right, rightReading;
};

class AntonymQuestionCheckTest : public GameDataFixture {
protected:
    // A run's 300 pairs of made-up two-kanji words, every one in the word list and the font.
    AntonymQuestionCheckTest()
    {
        // Four code points per turn, so no two words share a kanji: i = 0 takes U+4E00 to U+4E03
        // and i = 299 ends at U+52AF. A repeated word would make the baseline itself faulty.
        for (int i = 0; i < 300; ++i) {
            const std::u32string left {char32_t(0x4E00 + 4 * i), char32_t(0x4E01 + 4 * i)};
            const std::u32string right {char32_t(0x4E02 + 4 * i), char32_t(0x4E03 + 4 * i)};
            pairs_.push_back({ToUtf8(left), "ひだり", ToUtf8(right), "みぎ"});
            font_ += left + right;
        }
        std::string edict;
        for (const Pair& pair : pairs_)
            edict += pair.left + " [ひだり] /(n) x/\n" + pair.right + " [みぎ] /(n) x/\n";
        AddWords(edict);
        SetFontKanji(font_);
    }

    std::vector<std::string> Check(const std::vector<Pair>& pairs)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const Pair& pair : pairs)
            list.push_back({{"questionKanji", pair.left}, {"questionRead", pair.leftReading},
                {"antonymKanji", pair.right}, {"antonymRead", pair.rightReading}});
        WriteResource("Json/Antonym/antonym_question.json", nlohmann::json {{"antonymQuestion", list}}.dump());
        return RunCheck("antonym_question");
    }

    std::vector<Pair> pairs_;
    std::u32string font_;
};

TEST_F(AntonymQuestionCheckTest, ARunOfKnownDistinctPairsPasses) { EXPECT_THAT(Check(pairs_), IsEmpty()); }

TEST_F(AntonymQuestionCheckTest, EachFaultOfAPairIsNamed)
{
    struct Case {
        const char* name;
        void (*change)(std::vector<Pair>&);
        const char* fault;
    };
    // A change touches one pair of the passing 300, so the fault looked for comes from that
    // change. 海洋 lies beyond the made-up range and is in neither the word list nor the font, so a
    // case can raise several faults and the match asks for one among them.
    const Case cases[] = {
        {"reading not in edict", [](auto& p) { p[3].leftReading = "ちがう"; }, "is not in edict"},
        {"katakana reading", [](auto& p) { p[3].rightReading = "ミギ"; }, "is not hiragana"},
        {"left word twice", [](auto& p) { p[5].left = p[4].left; }, "stands in"},
        {"pair reversed", [](auto& p) { p.push_back({p[0].right, "みぎ", p[0].left, "ひだり"}); }, "stands in"},
        {"too few for a run", [](auto& p) { p.pop_back(); }, "299 pairs, a run asks 300"},
        {"empty word", [](auto& p) { p[7].right.clear(); }, "no text in \"antonymKanji\""},
        {"character outside the font", [](auto& p) { p[8].left = "海洋"; }, "is not in the font"},
    };
    for (const Case& c : cases) {
        std::vector<Pair> pairs = pairs_;
        c.change(pairs);
        EXPECT_THAT(Check(pairs), Contains(HasSubstr(c.fault))) << c.name;
    }
}

// Two pairs that can meet in one question where a left word also fits the other pair's right word.
TEST_F(AntonymQuestionCheckTest, PairsWithAFittingCrossLinkFail)
{
    AddWords("自然 [しぜん] /x/\n人工 [じんこう] /x/\n天然 [てんねん] /x/\n人造 [じんぞう] /x/\n建設 [けんせつ] /x/\n"
             "破壊 [はかい] /x/\n創造 [そうぞう] /x/\n模倣 [もほう] /x/\n");
    // The font list is passed whole, with font_ in front, so that the 300 made-up pairs stay
    // covered.
    SetFontKanji(font_ + U"自然人工天造建設破壊創模倣");
    const std::vector<Pair> nature = {{"自然", "しぜん", "人工", "じんこう"}, {"天然", "てんねん", "人造", "じんぞう"}};
    const std::vector<Pair> building = {{"建設", "けんせつ", "破壊", "はかい"}, {"創造", "そうぞう", "模倣", "もほう"}};
    for (const auto& meeting : {nature, building}) {
        std::vector<Pair> pairs = pairs_;
        pairs.insert(pairs.end(), meeting.begin(), meeting.end());
        // Pairs are numbered from 0, so the two appended after the baseline are #300 and #301.
        EXPECT_THAT(Check(pairs), Contains(HasSubstr("#300 and #301: " + meeting[0].left + "⇔" + meeting[0].right
                                      + " and " + meeting[1].left + "⇔" + meeting[1].right + " can meet")));
    }
    // The crossing words on the same side do not fit each other: 自然⇔人造 needs 自然 on the left.
    std::vector<Pair> apart = pairs_;
    apart.push_back(nature[0]);
    apart.push_back({"人造", "じんぞう", "天然", "てんねん"});
    EXPECT_THAT(Check(apart), IsEmpty());
}

TEST_F(AntonymQuestionCheckTest, AMissingListIsAFault)
{
    // The key here ends in an s, so nothing stands under the name the check reads.
    WriteResource("Json/Antonym/antonym_question.json", R"({"antonymQuestions": []})");
    EXPECT_THAT(RunCheck("antonym_question"), Contains(HasSubstr("no records under \"antonymQuestion\"")));
}

} // namespace
} // namespace tools::testing
