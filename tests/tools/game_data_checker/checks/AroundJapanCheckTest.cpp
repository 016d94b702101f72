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

// Station names 丁, 七, ... are made up for the fixture: each a kanji of its own read as two hiragana.
class AroundJapanCheckTest : public GameDataFixture {
protected:
    AroundJapanCheckTest()
    {
        engine::Debug::SetLoggerEnabled(false);
        std::u32string font = U"駅線高原輪";
        for (std::size_t i = 0; i < 20; ++i) {
            font += Name(i)[0];
            AddNames(ToUtf8(Name(i)) + " [" + Reading(i) + "] /(st) station/\n");
        }
        AddNames("高輪 [たかなわ] /(p) Takanawa/\n");
        AddWords("高原 [こうげん] /(n) plateau/\n");
        SetFontKanji(font);
    }
    ~AroundJapanCheckTest() override { engine::Debug::SetLoggerEnabled(true); }

    static std::u32string Name(std::size_t i) { return std::u32string(1, static_cast<char32_t>(U'丁' + i)); }
    static std::string Reading(std::size_t i)
    {
        return ToUtf8(std::u32string {static_cast<char32_t>(U'あ' + i), static_cast<char32_t>(U'か' + i)});
    }
    static std::string Question(const std::string& name, const std::string& reading, std::size_t list,
        const std::string& file = "")
    {
        return file + "線の" + std::to_string(list + 1) + "番目の問いで[(" + name + "):{" + reading + "}]駅を書く。";
    }

    // Every file with count stations at each difficulty; the file's lists as given where given.
    void WriteFiles(std::size_t count, const std::string& file = "", const nlohmann::json& lists = {})
    {
        for (const char* name : kFiles) {
            nlohmann::json content = nlohmann::json::object();
            for (std::size_t list = 0; list < 3; ++list) {
                content[kLists[list]] = nlohmann::json::array();
                for (std::size_t i = 0; i < count; ++i)
                    content[kLists[list]].push_back(
                        {{"question", Question(ToUtf8(Name(i)), Reading(i), list, name)}});
            }
            if (name == file)
                content.update(lists);
            WriteResource(std::string("Json/AroundJapan/") + name + ".json", content.dump());
        }
    }
};

TEST_F(AroundJapanCheckTest, CompleteFilesPassAndNamesWithKanaReadAsCompounds)
{
    WriteFiles(13, "yamanotesen",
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
    WriteFiles(11); // 13 files of 11: 143 per difficulty
    const std::vector<std::string> faults = RunCheck("around_japan");
    EXPECT_THAT(faults, Contains(HasSubstr("writeJapanQuestions_1 lists hold 143 distinct questions")));
    EXPECT_EQ(faults.size(), 3u);
}

TEST_F(AroundJapanCheckTest, EachFaultyListIsNamed)
{
    const std::string a = ToUtf8(Name(0)), b = ToUtf8(Name(1));
    const struct {
        nlohmann::json lists;
        const char* fault;
    } cases[] = {
        {{{"writeJapanQuestions_2", {{{"question", Question(b, Reading(1), 1)}}, {{"question", Question(a, Reading(0), 1)}}}}},
            "stand in another order"},
        {{{"writeJapanQuestions_3", {{{"question", Question(a, Reading(0), 2)}}}}}, "differ from those of the first"},
        {{{"writeJapanQuestions_3", {{{"question", Question(a, Reading(1), 2)}}, {{"question", Question(b, Reading(1), 2)}}}}},
            "is not in enamdict"},
        {{{"writeJapanQuestions_1", {{{"question", Question(a, Reading(0), 0)}}, {{"question", Question(a, Reading(0), 5)}}}}},
            "stands earlier in the list"},
        {{{"writeJapanQuestions_2", nullptr}}, "no list \"writeJapanQuestions_2\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        WriteFiles(12);
        WriteFiles(12, "osaka_kanjosen", c.lists);
        EXPECT_THAT(RunCheck("around_japan"), Contains(HasSubstr(c.fault)));
    }
}

} // namespace
} // namespace tools::testing
