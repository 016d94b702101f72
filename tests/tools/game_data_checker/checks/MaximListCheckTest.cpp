/*
 * Tests the maxim_list check on a short list of credited quotes. Check writes the given maxims as
 * the JSON resource and runs the check; the fault tests work on a copy of valid_, adding a maxim
 * or replacing one.
 */
#include "tools/game_data_checker/GameDataFixture.h"

#include <gmock/gmock.h>

namespace tools::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class MaximListCheckTest : public GameDataFixture {
protected:
    // Holds the kanji used by valid_ and no others needed there, so a quote with 海 falls outside
    // the font.
    MaximListCheckTest() { SetFontKanji(U"孔子論語過猶及孟自反縮千万人雖吾往"); }

    std::vector<std::string> Check(const nlohmann::json& maxims)
    {
        WriteResource("Json/LoginBonus/maxim_list.json", nlohmann::json {{"maximTextList", maxims}}.dump());
        return RunCheck("maxim_list");
    }

    static nlohmann::json Maxim(const std::string& speaker, const std::string& text)
    {
        return {{"speaker", speaker}, {"maximText", text}};
    }

    // The third maxim is credited to a work without a speaker, which passes too.
    const nlohmann::json valid_ = {Maxim("孔子『論語』", "過ぎたるは猶及ばざるがごとし。"),
        Maxim("孔子『孟子』", "自ら反みて縮くんば、千万人と雖も吾往かん。"), Maxim("『論語』", "過ぎたり。")};
};

TEST_F(MaximListCheckTest, CreditedQuotesInTheFontPass) { EXPECT_THAT(Check(valid_), IsEmpty()); }

TEST_F(MaximListCheckTest, EachFaultOfAMaximIsNamed)
{
    const struct {
        nlohmann::json maxim;
        const char* fault;
    } cases[] = {
        {Maxim("孔子", "海を見る。"), "海 is not in the font"},
        {Maxim("孔子", ""), "no text in \"maximText\""},
    };
    for (const auto& c : cases) {
        nlohmann::json maxims = valid_;
        maxims.push_back(c.maxim);
        EXPECT_THAT(Check(maxims), Contains(HasSubstr(c.fault))) << c.fault;
    }
}

TEST_F(MaximListCheckTest, AReviewedQuoteKeepsItsWordingAndCredit)
{
    nlohmann::json maxims = valid_;
    // Credit and wording are both changed here (孔子 to 孟子, 往かん to 往く), and each must bring a fault
    // of its own for #1.
    maxims[1] = Maxim("孟子『孟子』", "自ら反みて縮くんば、千万人と雖も吾往く。");
    const std::vector<std::string> faults = Check(maxims);
    EXPECT_THAT(faults, Contains(HasSubstr("#1: credited to 孟子『孟子』, not 孔子『孟子』")));
    EXPECT_THAT(faults, Contains(HasSubstr("#1: the quote reads")));
}

} // namespace
} // namespace tools::testing
