/*
 * Checks how scored candidates from several models become one string of suggestions, filtered by
 * mode, ordered by score and cut to a length. For kana, the list also adds forms that look alike.
 */
#include <gtest/gtest.h>

#include "CandidateList.h"

namespace platform {
namespace {

constexpr int kAll = 0, kKanji = 1, kHiragana = 2;

TEST(CandidateListTest, MergesModelsInScoreOrderAfterTheModesFilter)
{
    const CandidateFilter filter(kAll);
    CandidateList list(filter);
    list.Add({{"口", 0.9f}, {"日", 0.2f}, {"ロ", -0.5f}});
    // ロ is in both lists but must appear once, placed by its score here and not by the earlier
    // -0.5.
    list.Add({{"ロ", 0.5f}, {"コ", 0.3f}}, -0.1f);
    EXPECT_EQ(list.Best(10, false), u"口ロコ日") << "ロ keeps its better score";
    EXPECT_EQ(list.Best(2, false), u"口ロ");

    const CandidateFilter kanjiOnly(kKanji);
    CandidateList kanji(kanjiOnly);
    // The empty and the two-character candidate score highest and are still dropped.
    kanji.Add({{"ロ", 0.9f}, {"口", 0.1f}, {"", 2.0f}, {"口口", 2.0f}});
    EXPECT_EQ(kanji.Best(10, false), u"口");
}

TEST(CandidateListTest, SmallAndLargeKanaStandTogetherInTheOrderTheInkShows)
{
    const CandidateFilter filter(kHiragana);
    struct Case {
        std::vector<ZinniaModel::Candidate> candidates;
        bool small;
        std::u16string expected;
    };
    // With the flag false, small forms no model offered follow all the offered ones: つう, then っぅ.
    // With it true, each goes right before its large form. In the fourth row っ was offered itself,
    // so it stays ahead of ん.
    const Case cases[] = {
        {{{"つ", 1.0f}, {"う", 0.5f}}, false, u"つうっぅ"},
        {{{"つ", 1.0f}, {"う", 0.5f}}, true, u"っつぅう"},
        {{{"う", 1.0f}, {"つ", 0.5f}}, true, u"ぅうっつ"},
        {{{"っ", 1.0f}, {"つ", 0.9f}, {"ん", 0.5f}}, false, u"つっん"},
        {{{"ん", 1.0f}, {"よ", 0.5f}}, true, u"んょよ"},
    };
    for (const Case& c : cases) {
        CandidateList list(filter);
        list.Add(c.candidates);
        EXPECT_EQ(list.Best(10, c.small), c.expected);
    }
    const CandidateFilter katakana(3);
    CandidateList sameShape(katakana);
    sameShape.Add({{"べ", 1.0f}, {"ホ", 0.5f}});
    EXPECT_EQ(sameShape.Best(10, false), u"ベホ") << "the katakana written as べ is";
    const CandidateFilter kana(10);
    CandidateList bothScripts(kana);
    bothScripts.Add({{"ヘ", 1.0f}, {"く", 0.5f}});
    EXPECT_EQ(bothScripts.Best(10, false), u"へヘく");
    CandidateList shortList(filter);
    shortList.Add({{"や", 1.0f}, {"か", 0.5f}});
    EXPECT_EQ(shortList.Best(3, false), u"やかゃ");
}

} // namespace
} // namespace platform
