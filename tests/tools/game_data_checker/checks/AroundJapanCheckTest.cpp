/*
 * Runs the around_japan check on thirteen generated JSON files, each with three lists of station
 * questions of rising difficulty. The constructor registers twenty made-up stations in the name
 * list, kanjidic and the font; WriteFiles then builds a passing set of files from them and can
 * swap lists in one named file. A test writes the files first and then runs the check, expecting
 * either no faults or a given text among them. The index of a station stands for its place in line
 * order and its difficulty at once, so ranges of indices are enough to describe easy and hard
 * lists.
 */
#include "tools/game_data_checker/GameDataFixture.h"

#include "Log/Debug.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace tools::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kFiles[] = {"prefectures", "prefectoral_capital", "hokkaido_shinkansen", "touhoku_shinkansen",
    "joetsu_shinkansen", "yamagata_shinkansen", "akita_shinkansen", "hokuriku_shinkansen", "tokaido_shinkansen",
    "sanyo_shinkansen", "kyushu_shinkansen", "yamanotesen", "osaka_kanjosen"};
constexpr const char* kLists[] = {"writeJapanQuestions_1", "writeJapanQuestions_2", "writeJapanQuestions_3"};

// Station names 丁, 七, ... are made up for the fixture: each a kanji of its own read as two hiragana, each
// harder by kanjidic than the one before.
class AroundJapanCheckTest : public GameDataFixture {
protected:
    AroundJapanCheckTest()
    {
        // The logger switch is static and outlives the fixture, so the destructor turns it on
        // again for the tests that follow.
        engine::Debug::SetLoggerEnabled(false);
        std::u32string font = U"駅線高原輪";
        for (std::size_t i = 0; i < 20; ++i) {
            font += Name(i)[0];
            AddNames(ToUtf8(Name(i)) + " [" + Reading(i) + "] /(st) station/\n");
            // Grade and frequency number never fall as i grows: station 0 gets G1 and F100,
            // station 19 gets G5 and F119. Lists of higher indices are thereby the harder ones.
            AddKanji(ToUtf8(Name(i)) + " 0000 U0 B1 G" + std::to_string(1 + i / 4) + " S2 F" + std::to_string(100 + i) + "\n");
        }
        AddNames("高輪 [たかなわ] /(p) Takanawa/\n");
        AddWords("高原 [こうげん] /(n) plateau/\n");
        SetFontKanji(font);
    }
    ~AroundJapanCheckTest() override { engine::Debug::SetLoggerEnabled(true); }

    static std::u32string Name(std::size_t i) { return std::u32string(1, static_cast<char32_t>(U'丁' + i)); }
    static std::string Reading(std::size_t i)
    {
        // Both characters move with i, so no two stations share a reading. For i up to 19 they
        // stay within the hiragana block.
        return ToUtf8(std::u32string {static_cast<char32_t>(U'あ' + i), static_cast<char32_t>(U'か' + i)});
    }
    static std::string Question(const std::string& name, const std::string& reading, std::size_t list,
        const std::string& file = "")
    {
        // The wording carries the file name and the list number (list 0 gives 1番目), so one station
        // asked in two files or two lists still makes different question texts.
        return file + "線の" + std::to_string(list + 1) + "番目の問いで[(" + name + "):{" + reading + "}]駅を書く。";
    }
    // The stations first to last (in line order) asked by the clue of that list.
    static nlohmann::json Stations(std::size_t first, std::size_t last, std::size_t list, const std::string& file = "")
    {
        // Both ends are included: Stations(0, 5) gives six questions.
        nlohmann::json questions = nlohmann::json::array();
        for (std::size_t i = first; i <= last; ++i)
            questions.push_back({{"question", Question(ToUtf8(Name(i)), Reading(i), list, file)}});
        return questions;
    }

    // Every file with count stations. From seven on, the first list asks the easiest two thirds, the middle
    // one all and the third the hardest two thirds; below seven every list asks all. The file's lists as given.
    void WriteFiles(std::size_t count, const std::string& file = "", const nlohmann::json& lists = {})
    {
        // Two thirds rounded up. For 19 stations part is 40 / 3 = 13, so the first list asks 0 to
        // 12, the middle one 0 to 18 and the third 6 to 18; for 6 stations all three ask 0 to 5.
        const std::size_t part = count >= 7 ? (2 * count + 2) / 3 : count;
        for (const char* name : kFiles) {
            nlohmann::json content = {{kLists[0], Stations(0, part - 1, 0, name)},
                {kLists[1], Stations(0, count - 1, 1, name)}, {kLists[2], Stations(count - part, count - 1, 2, name)}};
            // The given lists replace those of the same key and the others stay as generated. With
            // an empty file name no file matches, so update, which throws on anything but an
            // object, never sees the default value.
            if (name == file)
                content.update(lists);
            WriteResource(std::string("Json/AroundJapan/") + name + ".json", content.dump());
        }
    }
};

TEST_F(AroundJapanCheckTest, GradedFilesPassAndNamesWithKanaReadAsCompounds)
{
    // 高輪 comes from the name list and 高原 from the word list, while the kana around them has no
    // entry of its own. Both places stand in the same order in all three lists, as the check asks.
    WriteFiles(19, "yamanotesen",
        {{"writeJapanQuestions_2",
            {{{"question", Question("高輪ゲートウェイ", "たかなわげーとうぇい", 1)}},
                {{"question", Question("くりこま高原", "くりこまこうげん", 1)}}}},
            {"writeJapanQuestions_1",
                {{{"question", Question("高輪ゲートウェイ", "たかなわげーとうぇい", 0)}},
                    {{"question", Question("くりこま高原", "くりこまこうげん", 0)}}}},
            {"writeJapanQuestions_3",
                {{{"question", Question("高輪ゲートウェイ", "たかなわげーとうぇい", 2)}},
                    {{"question", Question("くりこま高原", "くりこまこうげん", 2)}}}}});
    EXPECT_THAT(RunCheck("around_japan"), IsEmpty());
}

TEST_F(AroundJapanCheckTest, TooFewChallengeQuestionsAreRefused)
{
    WriteFiles(6); // 13 files of 6: 78 per difficulty
    const std::vector<std::string> faults = RunCheck("around_japan");
    EXPECT_THAT(faults, Contains(HasSubstr("writeJapanQuestions_1 lists hold 78 distinct questions")));
    // One fault for each of the three lists, and none from the files themselves, since below seven
    // stations every list asks them all.
    EXPECT_EQ(faults.size(), 3u);
}

TEST_F(AroundJapanCheckTest, EachFaultyListIsNamed)
{
    const std::string a = ToUtf8(Name(0)), b = ToUtf8(Name(1));
    // Only the lists named in a case differ from the graded ones. The repeated place has its
    // second clue built with list number 5, so it is caught although the two texts differ. For the
    // difficulty case the ranges 0 to 12 and 6 to 18 change places between the first and third
    // list. The six-place cases shorten the middle list too; there the third list starting at
    // station 1 leaves out station 0.
    const struct {
        nlohmann::json lists;
        const char* fault;
    } cases[] = {
        {{{"writeJapanQuestions_1", {{{"question", Question(b, Reading(1), 0)}}, {{"question", Question(a, Reading(0), 0)}}}}},
            "names a place the middle list lacks, or stands in another order"},
        {{{"writeJapanQuestions_3", {{{"question", Question(a, Reading(1), 2)}}, {{"question", Question(b, Reading(1), 2)}}}}},
            "is not in enamdict"},
        {{{"writeJapanQuestions_1", {{{"question", Question(a, Reading(0), 0)}}, {{"question", Question(a, Reading(0), 5)}}}}},
            "stands earlier in the list"},
        {{{"writeJapanQuestions_2", nullptr}}, "no list \"writeJapanQuestions_2\""},
        {{{"writeJapanQuestions_1", Stations(6, 18, 0)}, {"writeJapanQuestions_3", Stations(0, 12, 2)}},
            "the difficulty does not rise from the first list to the third"},
        {{{"writeJapanQuestions_3", Stations(15, 18, 2)}}, "writeJapanQuestions_3: 4 questions, fewer than a stage asks"},
        {{{"writeJapanQuestions_1", Stations(0, 5, 0)}, {"writeJapanQuestions_2", Stations(0, 5, 1)},
             {"writeJapanQuestions_3", Stations(1, 5, 2)}},
            "writeJapanQuestions_3: a category this small asks every place at each difficulty"},
        {{{"writeJapanQuestions_1", Stations(0, 5, 1)}, {"writeJapanQuestions_2", Stations(0, 5, 1)},
             {"writeJapanQuestions_3", Stations(0, 5, 2)}},
            "by the clue of another difficulty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // All thirteen files are written anew for a case, so lists swapped in by the case before
        // are gone.
        WriteFiles(19, "osaka_kanjosen", c.lists);
        EXPECT_THAT(RunCheck("around_japan"), Contains(HasSubstr(c.fault)));
    }
}

} // namespace
} // namespace tools::testing
