/*
 * Tests the mismatch_kanji check, which compares a set of target kanji with a set of look-alikes.
 * WriteLevels puts the same two lists into all five levels and writes them as one JSON resource; a
 * target and its look-alike belong together by their position in the lists. The constructor
 * supplies the kanjidic lines and the font, so the tests vary little more than the two lists.
 */
#include "tools/game_data_checker/GameDataFixture.h"

#include <gmock/gmock.h>

namespace tools::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kFile = "Json/MismatchKanji/mismatch_kanji_question.json";

// Levels as JSON lists, e.g. {"\"未\",\"土\""} for one level of two kanji.
std::string Set(const std::vector<std::string>& levels)
{
    // Each level is pasted between the brackets as it stands, so it must already be quoted and
    // separated by commas. A comma goes before every level but the first.
    std::string text = R"({"questionKanjiList": [)";
    for (size_t i = 0; i < levels.size(); ++i)
        text += (i ? "," : "") + std::string(R"({"answerLevelList": [)") + levels[i] + "]}";
    return text + "]}";
}

class MismatchKanjiCheckTest : public GameDataFixture {
protected:
    MismatchKanjiCheckTest()
    {
        // The stroke counts decide which pairs are close enough: 績 and 積 differ by one (17 and 16)
        // and pass, while 一 and 未 differ by four (1 and 5) and do not.
        AddKanji("未 3624 U672a G4 S5 F650 ミ {not yet}\n末 4b76 U672b G4 S5 F456 マツ {end}\n"
                 "土 455a U571f G1 S3 F307 ド つち {soil}\n士 3b4e U58eb G5 S3 F526 シ {gentleman}\n"
                 "己 384a U5df1 G6 S3 F1098 コ おのれ {self}\n已 4c24 U5df2 G9 S3 F2140 イ すでに {already}\n"
                 "績 4052 U7e3e G5 S17 F820 セキ {exploits}\n積 4051 U7a4d G4 S16 F541 セキ {volume}\n"
                 "一 306c U4e00 G1 S1 F2 イチ {one}\n");
        SetFontKanji(U"未末土士己已績積一");
    }

    // Five levels in both sets, each level the given target and look-alike lists.
    void WriteLevels(const std::string& targets, const std::string& fakes)
    {
        const std::vector<std::string> t(5, targets), f(5, fakes);
        WriteResource(kFile, R"({"mismatchKanjiQuestion": [)" + Set(t) + "," + Set(f) + "]}");
    }
};

TEST_F(MismatchKanjiCheckTest, FiveLevelsOfLookAlikePairsPass)
{
    // 未/末 and 末/未 stand in one level without a fault: the same two kanji the other way round are
    // not a repeated pair.
    WriteLevels(R"("未","土","己","績","末")", R"("末","士","已","積","未")");
    EXPECT_THAT(RunCheck("mismatch_kanji"), IsEmpty());
}

TEST_F(MismatchKanjiCheckTest, EachFaultOfAPairIsNamed)
{
    // All five levels hold the same lists, so a fault can turn up once per level. 犬 and 大 have no
    // kanjidic line. In the last case the lists have different lengths, so the fifth target has no
    // partner.
    const struct {
        const char* targets;
        const char* fakes;
        const char* fault;
    } cases[] = {
        {R"("未","土","己","績","未")", R"("末","士","已","積","未")", "level 0 #4: 未/未 is one kanji twice"},
        {R"("未","土","己","績","一")", R"("末","士","已","積","未")", "#4: 一/未 differ by 4 strokes"},
        {R"("未","土","己","績","未")", R"("末","士","已","積","末")", "#4: 未/末 is listed twice"},
        {R"("未","土","己","績","犬")", R"("末","士","已","積","大")", "犬 is not in kanjidic"},
        {R"("未","土","己","績","末末")", R"("末","士","已","積","未")", "#4: not one character"},
        {R"("未","土","己","績")", R"("末","士","已","積")", "needs at least 5 pairs"},
        {R"("未","土","己","績","末")", R"("末","士","已","積")", "5 targets but 4 look-alikes"},
    };
    for (const auto& c : cases) {
        WriteLevels(c.targets, c.fakes);
        const std::vector<std::string> faults = RunCheck("mismatch_kanji");
        // Looks for the text in any fault; if it is missing, the message prints the whole list of
        // faults to compare with.
        const bool named = std::any_of(
            faults.begin(), faults.end(), [&](const std::string& f) { return f.find(c.fault) != std::string::npos; });
        EXPECT_TRUE(named) << c.fault << " in " << ::testing::PrintToString(faults);
    }
}

TEST_F(MismatchKanjiCheckTest, AKanjiOutsideTheFontAndAWrongLevelCountAreFaults)
{
    // This replaces the constructor's font list. 積 keeps its kanjidic line, so only the font is at
    // fault.
    SetFontKanji(U"未末土士己已績");
    WriteLevels(R"("未","土","己","績","末")", R"("末","士","已","積","未")");
    EXPECT_THAT(RunCheck("mismatch_kanji"), ::testing::Contains(HasSubstr("積 is not in the font's kanji list")));

    // With one level in each set there must be exactly two faults, one per set and in that order;
    // the single short level adds none of its own.
    WriteResource(kFile, R"({"mismatchKanjiQuestion": [)" + Set({R"("未")"}) + "," + Set({R"("末")"}) + "]}");
    EXPECT_THAT(RunCheck("mismatch_kanji"), ElementsAre(HasSubstr("set 0: needs 5 levels, has 1"), HasSubstr("set 1")));
}

} // namespace
} // namespace tools::testing
