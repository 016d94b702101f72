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
        std::u32string font;
        for (int i = 0; i < 300; ++i) {
            const std::u32string left {char32_t(0x4E00 + 4 * i), char32_t(0x4E01 + 4 * i)};
            const std::u32string right {char32_t(0x4E02 + 4 * i), char32_t(0x4E03 + 4 * i)};
            pairs_.push_back({ToUtf8(left), "ひだり", ToUtf8(right), "みぎ"});
            font += left + right;
        }
        std::string edict;
        for (const Pair& pair : pairs_)
            edict += pair.left + " [ひだり] /(n) x/\n" + pair.right + " [みぎ] /(n) x/\n";
        AddWords(edict);
        SetFontKanji(font);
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
};

TEST_F(AntonymQuestionCheckTest, ARunOfKnownDistinctPairsPasses) { EXPECT_THAT(Check(pairs_), IsEmpty()); }

TEST_F(AntonymQuestionCheckTest, EachFaultOfAPairIsNamed)
{
    struct Case {
        const char* name;
        void (*change)(std::vector<Pair>&);
        const char* fault;
    };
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

TEST_F(AntonymQuestionCheckTest, AMissingListIsAFault)
{
    WriteResource("Json/Antonym/antonym_question.json", R"({"antonymQuestions": []})");
    EXPECT_THAT(RunCheck("antonym_question"), Contains(HasSubstr("no records under \"antonymQuestion\"")));
}

} // namespace
} // namespace tools::testing
