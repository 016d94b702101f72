/*
 * Tests the "yoji_jukugo" and "sanji_jukugo" checks on lists of four-kanji and three-kanji idioms.
 * The constructor grades a pool of forty kanji, MakeIdioms builds idioms whose difficulty rises
 * level by level, and WriteIdioms saves them as JSON and can add them to edict. The tests then
 * shorten the list, reorder it or alter one record, and look for the matching message.
 */
#include "GameDataFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace tools::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The defaults make a valid record once text, meaning and a unique index are filled in.
struct IdiomRecord {
    std::u32string text;
    std::string reading = "よみ";
    std::string meaning;
    int index = 0;
    std::string strayKey; // written beside the four fields when set
};

// Idiom lists made of forty kanji, ten per level; the fixture's kanjidic grades level k's ten as grade k + 1,
// so lists cut into levels in order rise in difficulty.
class IdiomListCheckTest : public GameDataFixture {
protected:
    static constexpr std::u32string_view kPool = U"一二三四五六七八九十"
                                                 U"百千万円年月日時分秒"
                                                 U"山川海空雨雪風雲星草"
                                                 U"鉄鋼銅銀金玉石岩砂泥";

    IdiomListCheckTest()
    {
        std::string kanjidic;
        // Gives lines such as "一 0000 U0000 G1 S1 {x}". The grade is i / 10 + 1, so pool places 0
        // to 9 get G1 and 30 to 39 get G4; the other fields are the same for all.
        for (std::size_t i = 0; i < kPool.size(); ++i)
            kanjidic += ToUtf8(kPool.substr(i, 1)) + " 0000 U0000 G" + std::to_string(i / 10 + 1) + " S1 {x}\n";
        AddKanji(kanjidic);
        SetFontKanji(kPool);
    }

    // count idioms of `length` kanji in four rising levels of count / 4.
    static std::vector<IdiomRecord> MakeIdioms(std::size_t count, std::size_t length)
    {
        std::vector<IdiomRecord> idioms;
        // The lower bound of 1 avoids a division by zero below when count is under 4.
        const std::size_t levelSize = std::max<std::size_t>(count / 4, 1);
        for (std::size_t i = 0; i < count; ++i) {
            // The cap at 3 puts any remainder into the last level: 399 idioms give levels of 99,
            // and numbers 396 to 398 join the fourth.
            const std::u32string_view level = kPool.substr(std::min<std::size_t>(i / levelSize, 3) * 10, 10);
            // The first two kanji encode the last two digits of i, which keeps idioms within a
            // level distinct for lists of 400 and 100. For i = 237 of 400 the level is the third
            // ten, giving 雲空山川.
            std::u32string text {level[i % 10], level[i / 10 % 10], level[0], level[1]};
            // With a length of 3 the last kanji is dropped; 4 changes nothing.
            text.resize(length);
            idioms.push_back({text, "よみ", "意味" + std::to_string(i), static_cast<int>(i), {}});
        }
        return idioms;
    }

    // Writes the list and, unless told not to, puts every idiom with its reading into edict.
    void WriteIdioms(const std::string& path, const std::vector<IdiomRecord>& idioms, bool addWords = true)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const IdiomRecord& idiom : idioms) {
            list.push_back({{"GlobalIndex", idiom.index}, {"ReadString", idiom.reading}, {"MeanString", idiom.meaning},
                {"QuestionText", ToUtf8(idiom.text)}});
            if (!idiom.strayKey.empty())
                list.back()[idiom.strayKey] = "x";
            // Entries stay in edict for the rest of the test, so a later call with addWords false
            // can rely on them.
            if (addWords)
                AddWords(ToUtf8(idiom.text) + " [" + idiom.reading + "] /(n) idiom/\n");
        }
        // Both lists use this key, the three-kanji one as well.
        WriteResource(path, nlohmann::json {{"fourCharacterIdioms", list}}.dump(2));
    }

    static constexpr const char* kFourPath = "Json/json_yoji_jukugo.json";
    static constexpr const char* kThreePath = "Json/json_sanji_jukugo.json";
};

TEST_F(IdiomListCheckTest, RisingListsOfTheNeededSizePass)
{
    WriteIdioms(kFourPath, MakeIdioms(400, 4));
    WriteIdioms(kThreePath, MakeIdioms(100, 3));
    EXPECT_THAT(RunCheck("yoji_jukugo"), IsEmpty());
    EXPECT_THAT(RunCheck("sanji_jukugo"), IsEmpty());
}

TEST_F(IdiomListCheckTest, EachRecordFaultIsNamed)
{
    struct Case {
        const char* fault;
        std::function<void(IdiomRecord&)> change;
    };
    // Each change touches one record. U+20B9F is a kanji, but it needs two UTF-16 units, so it
    // fails the same rule as the katakana カ.
    const std::vector<Case> cases = {
        {"is not 4 characters", [](IdiomRecord& r) { r.text.pop_back(); }},
        {"not a kanji of one UTF-16 unit", [](IdiomRecord& r) { r.text[1] = U'カ'; }},
        {"not a kanji of one UTF-16 unit", [](IdiomRecord& r) { r.text[1] = U'\U00020B9F'; }},
        {"is not in the font", [](IdiomRecord& r) { r.text[2] = U'龍'; }},
        {"is not all hiragana", [](IdiomRecord& r) { r.reading = "ヨミ"; }},
        {"gives the idiom away", [](IdiomRecord& r) { r.meaning = ToUtf8(r.text) + "のこと。"; }},
        {"no text \"MeanString\"", [](IdiomRecord& r) { r.meaning.clear(); }},
        {"QuestionText repeats #0", [](IdiomRecord& r) { r.text = MakeIdioms(400, 4)[0].text; }},
        {"GlobalIndex repeats #0", [](IdiomRecord& r) { r.index = 0; }},
        {"[べつのよみ]\" is not in edict", [](IdiomRecord& r) { r.reading = "べつのよみ"; }},
        {"#7: unexpected key \"Meaning\"", [](IdiomRecord& r) { r.strayKey = "Meaning"; }},
    };
    for (const Case& one : cases) {
        std::vector<IdiomRecord> idioms = MakeIdioms(400, 4);
        WriteIdioms(kFourPath, idioms); // edict takes the unchanged readings
        // Record 7 is far enough from the start for the "repeats #0" cases to have an earlier
        // record to collide with.
        one.change(idioms[7]);
        // Words are not added again. Otherwise the changed reading would enter edict and the case
        // for a missing word could not fail.
        WriteIdioms(kFourPath, idioms, false);
        EXPECT_THAT(RunCheck("yoji_jukugo"), Contains(HasSubstr(one.fault))) << one.fault;
    }
}

TEST_F(IdiomListCheckTest, AListShorterThanTheGamesNeedFails)
{
    // Each list is one idiom short of its minimum, 400 and 100.
    WriteIdioms(kFourPath, MakeIdioms(399, 4));
    WriteIdioms(kThreePath, MakeIdioms(99, 3));
    EXPECT_THAT(RunCheck("yoji_jukugo"), Contains(HasSubstr("399 idioms, the games need at least 400")));
    EXPECT_THAT(RunCheck("sanji_jukugo"), Contains(HasSubstr("99 idioms, the games need at least 100")));
}

TEST_F(IdiomListCheckTest, LevelsOutOfOrderFailForEveryCutThatSeesThem)
{
    std::vector<IdiomRecord> idioms = MakeIdioms(400, 4);
    // Idioms 200 to 299 now have grade 4 kanji and 300 to 399 grade 3, so difficulty falls at the
    // fourth level.
    std::swap_ranges(idioms.begin() + 200, idioms.begin() + 300, idioms.begin() + 300); // levels 3 and 4 swapped
    WriteIdioms(kFourPath, idioms);
    const std::vector<std::string> faults = RunCheck("yoji_jukugo");
    EXPECT_THAT(faults, Contains(HasSubstr("level 4 of the fill-in game's levels (idioms 300-399)")));
    EXPECT_THAT(faults, Contains(HasSubstr("of the meaning quiz's blocks")));

    std::vector<IdiomRecord> three = MakeIdioms(100, 3);
    // Reversing makes the quarters run from grade 4 down to grade 1, so the first drop is at level
    // 2.
    std::reverse(three.begin(), three.end());
    WriteIdioms(kThreePath, three);
    EXPECT_THAT(RunCheck("sanji_jukugo"), Contains(HasSubstr("level 2 of the writing challenge's quarters")));
}

} // namespace
} // namespace tools::testing
