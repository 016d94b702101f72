/*
 * Tests the checks for questions that mark their answer inside a sentence, as [(name):{reading}],
 * using the station list and the prime minister list. The fixture makes up enough one-kanji names
 * with distinct readings to fill a list, and enters them in the name dictionary and the font.
 * WriteStations writes a valid list whose first records a test can replace, so a message can be
 * traced to the replaced record. The person test writes its own file, because its rules concern
 * halves of the list.
 */
#include "GameDataFixture.h"

#include "Log/Debug.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace tools::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The smallest station list that passes; one fewer is refused.
constexpr std::size_t kStationMinimum = 151;

// Station names 一駅名0.. are made up for the fixture: each is a kanji of its own read as hiragana.
class MarkedQuestionChecksTest : public GameDataFixture {
protected:
    MarkedQuestionChecksTest()
    {
        // The switch is static and outlives the fixture, so the destructor turns logging on again
        // for later tests.
        engine::Debug::SetLoggerEnabled(false);
        std::u32string font = U"駅県線長万部北海道";
        // Ten names more than the minimum, so lists slightly longer than it still use known names.
        for (std::size_t i = 0; i < kStationMinimum + 10; ++i) {
            font += Name(i)[0];
            AddNames(ToUtf8(Name(i)) + " [" + Reading(i) + "] /(st) station/\n");
        }
        AddNames("長万部 [おしゃまんべ] /(p,st) Oshamanbe/\n");
        AddWords("北海道 [ほっかいどう] /(n) Hokkaido/\n");
        SetFontKanji(font);
    }

    ~MarkedQuestionChecksTest() override { engine::Debug::SetLoggerEnabled(true); }

    // Consecutive code points starting at 丁, so each index gives a different single character.
    static std::u32string Name(std::size_t i) { return std::u32string(1, static_cast<char32_t>(U'丁' + i)); }
    // A distinct two-kana reading per name.
    static std::string Reading(std::size_t i)
    {
        // The two kana act as digits in base 80: i = 0 gives offsets 0 and 0, i = 81 gives 1 and
        // 1. The highest offset, 79, still falls within hiragana.
        return ToUtf8(std::u32string {static_cast<char32_t>(U'あ' + i % 80), static_cast<char32_t>(U'あ' + i / 80)});
    }
    static std::string Question(std::size_t i)
    {
        return "[(" + ToUtf8(Name(i)) + "):{" + Reading(i) + "}]駅は北海道にある。";
    }

    // count valid station records, the first ones replaced by the given questions.
    void WriteStations(std::size_t count, const std::vector<nlohmann::json>& first = {})
    {
        nlohmann::json list = nlohmann::json::array();
        // Replacements take the place of the leading records, so the total stays at count.
        for (std::size_t i = 0; i < count; ++i)
            list.push_back(i < first.size() ? first[i] : nlohmann::json {{"question", Question(i)}});
        WriteResource("Json/DifficultRead/nandoku_station_question.json",
            nlohmann::json {{"nandokuStationQuestions", list}}.dump());
    }
};

TEST_F(MarkedQuestionChecksTest, AFullStationListPasses)
{
    // Shows both kinds of mark: the answer group, found among the names, and [北海道:ほっかいどう], a plain
    // reading found in edict. The description key is optional.
    WriteStations(kStationMinimum, {{{"question", "[(長万部):{おしゃまんべ}]駅は[北海道:ほっかいどう]にある。"},
                                        {"description", "JR函館本線の駅"}}});
    EXPECT_THAT(RunCheck("nandoku_station"), IsEmpty());
}

TEST_F(MarkedQuestionChecksTest, AShortStationListIsRefused)
{
    WriteStations(kStationMinimum - 1);
    EXPECT_THAT(RunCheck("nandoku_station"), Contains(HasSubstr("at least 151 needed")));
}

TEST_F(MarkedQuestionChecksTest, EachFaultyStationRecordIsNamed)
{
    // The last two cases clash with the ordinary record 1: one repeats its whole text, the other
    // only its name in a different sentence.
    const struct {
        nlohmann::json record;
        const char* fault;
    } cases[] = {
        {{{"question", "[(長万部):{おさまんべ}]駅は北海道にある。"}}, "is not in enamdict"},
        {{{"question", "[(長万部):{オシャマンベ}]駅は北海道にある。"}}, "is not a kana reading"},
        {{{"question", "[(長万部):{おしゃまんべ}]駅は北海道にある"}}, "does not end with 。"},
        {{{"question", "[(長万部):{おしゃまんべ}駅は北海道にある。"}}, "bracket out of place"},
        {{{"question", "[(長万部):{おしゃまんべ}]と[(長万部):{おしゃまんべ}]。"}}, "2 answer groups"},
        {{{"question", "[(長万部):{おしゃまんべ}]駅は[北海道:ほかいど]にある。"}}, "is not in edict"},
        {{{"question", "[(長万部):{おしゃまんべ}]駅は北海道にある。"}, {"note", "x"}}, "unexpected key"},
        {{{"question", "[(長万部):{おしゃまんべ}]駅は北海道にある。"}, {"description", ""}}, "not a non-empty text"},
        {{{"question", Question(1)}}, "same question text"},
        {{{"question", "[(" + ToUtf8(Name(1)) + "):{" + Reading(1) + "}]の駅。"}}, "stands earlier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // One record more than the minimum, so 151 valid ones remain beside the replaced one.
        WriteStations(kStationMinimum + 1, {c.record});
        EXPECT_THAT(RunCheck("nandoku_station"), Contains(HasSubstr(c.fault)));
    }
}

TEST_F(MarkedQuestionChecksTest, ReadingsLongerThanTheChipsAndKanjiOutsideTheFontAreRefused)
{
    // The reading has 11 kana, one over the limit. The name is entered and its kanji are in the
    // font, so neither of those rules is what fails.
    AddNames("万長部 [あいうえおかきくけこさ] /(st) made up/\n");
    WriteStations(kStationMinimum + 1, {{{"question", "[(万長部):{あいうえおかきくけこさ}]駅。"}}});
    EXPECT_THAT(RunCheck("nandoku_station"), Contains(HasSubstr("longer than 10 characters")));
    // 鷲 is entered as a name but is not in the fixture's font, which leaves the font rule to
    // object.
    AddNames("鷲 [わし] /(st) made up/\n");
    WriteStations(kStationMinimum + 1, {{{"question", "[(鷲):{わし}]駅。"}}});
    EXPECT_THAT(RunCheck("nandoku_station"), Contains(HasSubstr("is not in the font")));
}

// A person file whose records name only a few people: the hidden name must not show, and each half
// must name at least six people for the buttons.
TEST_F(MarkedQuestionChecksTest, PersonFilesHideTheNameAndNameSixPeoplePerHalf)
{
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < 100; ++i) {
        // Records 0 to 49 repeat five people, ten times each, while records 50 to 99 name fifty
        // different ones. Only the first half falls below six.
        const std::size_t person = i < 50 ? i % 5 : i % 50;
        list.push_back({{"question", "第" + std::to_string(i + 1) + "の人は[(" + ToUtf8(Name(person)) + "):{"
            + Reading(person) + "}]である。"}});
    }
    // Record 99 keeps its person, 49, so the second half still names fifty people. The name
    // appears again outside its mark, which gives the answer away.
    list[99] = {{"question", "[(" + ToUtf8(Name(49)) + "):{" + Reading(49) + "}]は" + ToUtf8(Name(49)) + "である。"}};
    WriteResource("Json/Person/prime_minister_question.json", nlohmann::json {{"primeMinisterQuestions", list}}.dump());
    const std::vector<std::string> faults = RunCheck("prime_minister");
    EXPECT_THAT(faults, Contains(HasSubstr("part 1 of 2 names 5 people")));
    EXPECT_THAT(faults, Contains(HasSubstr("#99: the sentence shows the hidden target")));
    // No third message may appear: unlike in the station list, a name repeated in several records
    // is accepted here.
    EXPECT_EQ(faults.size(), 2u);
}

} // namespace
} // namespace tools::testing
