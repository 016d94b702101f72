/*
 * Tests how a crest name is matched to its reading, and the "family_crest" check that relies on
 * such readings. ReadsAsCompound is tried directly on a small word list and name list; the fixture
 * then loads the same lists and writes a question file with matching pictures. WriteCrests sets
 * the number of crests and of pictures separately, so a test can leave pictures out.
 */
#include "CompoundReading.h"
#include "GameDataFixture.h"

#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

namespace tools::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Small on purpose: 三つ stands only inside 三つ巴, and 引 only as 引き, and cases below depend on both.
constexpr const char* kWords = "丸 [まる] /(n) circle/\n二つ [ふたつ] /(n) two/\n引き [ひき] /(n) pull/\n"
                               "菱 [ひし] /(n) diamond/\n巴 [ともえ] /(n) tomoe/\n三つ巴 [みつどもえ] /(n) three tomoe/\n";
constexpr const char* kNames = "武田 [たけだ] /(s) Takeda/\n";

TEST(CompoundReading, SplitsIntoDictionaryPartsAndKana)
{
    WordList words;
    words.AddEdict(kWords);
    WordList names;
    names.AddEdict(kNames);
    // For example, 武田菱 splits into the name 武田, たけだ, and the word 菱, whose ひし becomes びし as a
    // second part.
    const struct {
        std::u32string_view name, reading;
        bool reads;
    } cases[] = {
        {U"三つ巴", U"みつどもえ", true}, // a whole entry
        {U"丸に二つ引", U"まるにふたつひき", true}, // kana between, 引 written for 引き
        {U"武田菱", U"たけだびし", true}, // a name and a voiced second part
        {U"二つ巴", U"ふたつどもえ", true},
        {U"菱武田", U"びしたけだ", false}, // the first part is never voiced
        {U"丸に二つ引", U"まるにふたつびく", false},
        {U"丸に三つ引", U"まるにみつひき", false}, // 三つ unknown
        {U"", U"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadsAsCompound(c.name, c.reading, words, names), c.reads) << ToUtf8(c.name) << " " << ToUtf8(c.reading);
}

class FamilyCrestCheckTest : public GameDataFixture {
protected:
    FamilyCrestCheckTest()
    {
        AddWords(kWords);
        AddNames(kNames);
    }

    // count crests named 武田菱 + n with the given reading; pictures for the first pictures of them.
    void WriteCrests(int count, int pictures, const std::string& reading = "たけだびし", const std::string& type = "（菱紋）")
    {
        std::string list;
        for (int i = 0; i < count; ++i) {
            const std::string name = i == 0 ? "武田菱" : "武田菱" + std::to_string(i);
            // The given reading goes to crest 0 alone. The others get a number after both name and
            // reading, such as 武田菱1 with たけだびし1, so no two names are equal.
            const std::string read = i == 0 ? reading : "たけだびし" + std::to_string(i);
            // Gives records such as {"question": "[(武田菱):{たけだびし}]", "crestType": "（菱紋）",
            // "crestIndex": 0}, with a comma before all but the first.
            list += (i ? "," : "") + std::string(R"({"question": "[()") + name + "):{" + read + R"(}]", "crestType": ")"
                + type + R"(", "crestIndex": )" + std::to_string(i) + "}";
        }
        WriteResource("Json/FamilyCrest/family_crest_question.json", R"({"familyCrestQuestions": [)" + list + "]}");
        for (int i = 0; i < pictures; ++i)
            WritePicture(i);
    }

    void WritePicture(int index)
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
        char name[64];
        // File numbers start at 1 and have at least two digits: index 0 is kamon_01.png and index
        // 29 is kamon_30.png.
        std::snprintf(name, sizeof name, "Textures/Question/FamilyCrest/kamon_%02d.png", index + 1);
        // IMG_SavePNG does not create folders, so they must exist before it runs.
        std::filesystem::create_directories((root() / name).parent_path());
        IMG_SavePNG(s, (root() / name).string().c_str());
        SDL_FreeSurface(s);
    }
};

TEST_F(FamilyCrestCheckTest, NamesWithoutADictionaryReadingAreFaults)
{
    // Only the first crest's name is a dictionary compound; the numbered ones are not.
    WriteCrests(30, 30);
    const std::vector<std::string> faults = RunCheck("family_crest");
    // Crests 1 to 29 fail and crest 0 passes. The exact count also shows that the default type
    // word and the pictures raise nothing.
    EXPECT_EQ(faults.size(), 29u);
    for (const std::string& fault : faults)
        EXPECT_THAT(fault, HasSubstr("does not read"));
}

TEST_F(FamilyCrestCheckTest, AWrongReadingATypeWordAndAMissingPictureAreNamed)
{
    // Three changes at once: a wrong reading for crest 0, a type without its full-width brackets,
    // and no picture for the last index, 29.
    WriteCrests(30, 29, "たけだびす", "菱紋");
    const std::vector<std::string> faults = RunCheck("family_crest");
    const auto has = [&](const std::string& text) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("#0: 武田菱 does not read たけだびす"));
    EXPECT_TRUE(has("#0: the type word"));
    EXPECT_TRUE(has("#29: no picture Textures/Question/FamilyCrest/kamon_30.png"));
}

TEST_F(FamilyCrestCheckTest, TooFewCrestsForARun)
{
    WriteCrests(29, 29);
    // Exactly one message is expected, although the 28 numbered names have no dictionary reading
    // either: a short list is reported by its count alone.
    EXPECT_THAT(RunCheck("family_crest"), ::testing::ElementsAre(HasSubstr("at least 30 crests")));
}

} // namespace
} // namespace tools::testing
