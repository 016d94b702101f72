/*
 * Tests the question checker from its parts up to whole data sets: EUC-JP conversion, kanji
 * difficulty, markup parsing, the rules for one question, agreement with the game's own parser,
 * and the rules across files and levels. A fixture fills a small word list, kanji table and font
 * set, which the tests pass on through Refs. Faults come back as a list of texts, in which
 * HasFault looks for a telling part. A test that expects one fault therefore says nothing of
 * others the same input may raise.
 */
#include "DataSetCheck.h"
#include "GameParserCheck.h"
#include "QuestionMarkup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace tools {
namespace {

// Matches any part of a fault's text. An empty list gives false, so EXPECT_FALSE on it also passes
// when no fault was found at all.
bool HasFault(const std::vector<std::string>& faults, const std::string& text)
{
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(text) != std::string::npos; });
}

// A few dictionary lines in the shapes of edict and kanjidic, already in UTF-8.
class QuestionCheckerTest : public testing::Test {
protected:
    QuestionCheckerTest()
    {
        // The tables hold what the cases below lean on. 書, 陽 and 花 are left out of the kanji
        // lines, and 花 out of the font set, so that sentences with them can bring out the faults
        // for an unknown grade and a missing glyph.
        words.AddEdict("漢字 [かんじ] /(n) kanji/(P)/\n書く [かく] /(v5k) to write/\n営む [いとなむ] /(v5m) to run/\n"
                       "店 [みせ] /(n) store/\nみせ /(n) kana-only headword/\n座る [すわる] /(v5r,vi) to sit/\n"
                       "坐る [すわる] /(v5r,vi) to sit/\n幸運 [こううん] /(adj-na,n) luck/\n好運 [こううん] /(n) luck/\n"
                       "植える [うえる] /(v1,vt) to plant/\n寒い [さむい] /(adj-i) cold/\n");
        // 紫陽花 has no edict line, so this exception alone makes its reading あじさい known. The line
        // starting with # must pass without a fault.
        EXPECT_TRUE(words.AddExceptions("# note\n紫陽花\tあじさい\treviewed\n").empty());
        kanji.AddKanjidic("# KANJIDIC\n漢 3441 U6f22 B85 G3 S13 F1487 J3 カン {Sino-}\n"
                          "字 3B7A U5b57 G1 S6 F485 ジ あざ {character}\n営 3144 U55b6 G5 F712 エイ {occupation}\n"
                          "店 453B U5e97 G2 F310 テン みせ {store}\n紫 3B67 U7d2b G8 F1001 シ {purple}\n");
    }

    // Runs the rules on one question and drops the facts collected on the way, since only the
    // faults matter here.
    std::vector<std::string> Check(QuestionKind kind, std::string question, std::optional<std::string> another = {})
    {
        QuestionFacts facts;
        return CheckQuestion(kind, {std::move(question), std::nullopt, std::move(another)}, Refs(), facts);
    }

    // Built anew at each call, so a test that replaces fontKanji or adds kanji must do so before
    // it calls Refs or Check.
    References Refs() const { return {words, kanji, fontKanji}; }

    WordList words;
    KanjiTable kanji;
    KanjiSet fontKanji {U"漢字書営店紫陽座坐幸運好"};
};

TEST_F(QuestionCheckerTest, EucJpConvertsAndIllFormedInputThrows)
{
    EXPECT_EQ(EucJpToUtf8("\xB4\xC1\xBB\xFA [\xA4\xAB\xA4\xF3\xA4\xB8]"), "漢字 [かんじ]");
    // The second character stops after its first byte; a lone lead byte must throw instead of
    // yielding a shortened text.
    EXPECT_THROW(EucJpToUtf8("\xB4\xC1\xB4"), std::runtime_error);
}

TEST_F(QuestionCheckerTest, KanjiDifficultyFollowsGradeAndFrequency)
{
    // Grade plus frequency rank over 2500, here 3 + 0.5948 for 漢 and 7 + 0.4004 for 紫, so a rank
    // below 2500 orders kanji within a grade without reaching the next.
    EXPECT_DOUBLE_EQ(kanji.Difficulty(U'漢'), 3 + 1487 / 2500.0);
    EXPECT_DOUBLE_EQ(kanji.Difficulty(U'紫'), 7 + 1001 / 2500.0); // secondary-school grade 8 counts 7
    EXPECT_DOUBLE_EQ(kanji.Difficulty(U'陽'), 10); // unknown kanji: no grade, no frequency
}

TEST_F(QuestionCheckerTest, MarkupKeepsGroupsPlainTextAndOkurigana)
{
    const MarkupParse parse = ParseMarkup(U"[(漢字):{かんじ}]を[書:か]く。");
    ASSERT_FALSE(parse.fault);
    EXPECT_EQ(parse.plain, U"漢字を書く。");
    ASSERT_EQ(parse.groups.size(), 2u);
    EXPECT_TRUE(parse.groups[0].isAnswer);
    // The kana after a group end at the first character that is not kana: を stops at the bracket
    // of the second group, く at the full stop.
    EXPECT_EQ(parse.groups[0].followingKana, U"を");
    EXPECT_EQ(parse.groups[1].base, U"書");
    EXPECT_EQ(parse.groups[1].followingKana, U"く");

    // In order: an unclosed group, a stray bracket, an answer reading without braces, a group in a
    // group, a missing colon, no reading, an empty base, text after the reading, and a bracket
    // inside the reading.
    for (const char32_t* bad : {U"[(漢字):{かんじ}", U"漢字)を書く", U"[(漢字):かんじ]", U"[[漢:かん]]", U"[(漢字){かんじ}]",
             U"[漢字]", U"[:かんじ]", U"[(漢字):{かんじ}x]", U"[(漢字):{かん(じ}]"})
        EXPECT_TRUE(ParseMarkup(bad).fault) << ToUtf8(bad);
}

TEST_F(QuestionCheckerTest, QuestionRulesNameEachFault)
{
    struct Case {
        QuestionKind kind;
        const char* question;
        const char* fault; // "" when the question passes
    };
    const QuestionKind read = QuestionKind::Read;
    const QuestionKind write = QuestionKind::Write;
    // Some sentences appear under both kinds, since a rule may hold for one only: 店内 gives away 店
    // when it must be written, but not when it is read. Length is that of the plain text: 店が開いた。
    // has 6 characters and falls short of 12, though its markup has 15.
    const Case cases[] = {
        {read, "[(漢字):{かんじ}]を[書:か]く練習を毎日続けている。", ""},
        {write, "[(漢字):{かんじ}]を[書:か]く練習を毎日続けている。", ""},
        {write, "駅前で小さな[(店):{みせ}]を[(営):{いとな}]んでいる。", "2 answer groups"},
        {write, "駅前で小さな[店:みせ]を長年ずっと続けている。", "0 answer groups"},
        {write, "駅前で小さな[(店):{みせ}]を[営:えい]んでいる。", "ruby \"営\""},
        {write, "駅前で小さな店を[(営):{いとな}]む夫婦がいる。", ""}, // okurigana completes 営む
        {write, "駅前で小さな店を[(営):{いとな}]らない夫婦がいる。", "target \"営\""},
        {write, "駅前で小さな店を[(営):{いとな}]んでいる夫婦がいる。", ""}, // 営む, conjugated
        {read, "[(漢字):{かんじ}]を[書:か]いた紙を[植:う]えた木に結んだ。", ""}, // 書く, 植える
        {read, "[(漢字):{かんじ}]を[寒:さむ]かった冬の日に書いた。", ""}, // 寒い
        {read, "[(漢字):{かんじ}]を[書:か]らない日は一日もない。", "ruby \"書\""}, // no form of 書く
        {read, "雨の日には[(紫陽花):{あじさい}]がよく似合う。", "kanji \"花\" is not in the font"},
        {read, "庭先の[(紫陽花):{アジサイ}]が色を変えていく。", "not hiragana only"},
        {write, "庭先の[(紫陽花):{アジサイ}]が色を変えていく。", "is in neither edict"},
        {read, "[(みせ):{みせ}]の前に大勢の人が並んでいた。", "holds no kanji"},
        {read, "[(店):{みせ}]の前に人が並ぶ", "does not end with 。"},
        {write, "[(店):{みせ}]を閉めたあと店内をそうじした。", "shows a kanji of the hidden target \"店\""},
        {read, "[(店):{みせ}]を閉めたあと店内をそうじした。", ""},
        {read, "[(店):{みせ}]が開いた。", "outside 12..40"},
        {read, "[(漢字):{かんじ}]で書かれた\U00029E3E古い看板を見た。", "outside the basic plane"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = Check(c.kind, c.question);
        // An empty fault text asks for a question with no fault at all; otherwise one matching
        // fault is enough.
        if (*c.fault == '\0') {
            EXPECT_TRUE(faults.empty()) << c.question << ": " << (faults.empty() ? "" : faults[0]);
            continue;
        }
        EXPECT_TRUE(HasFault(faults, c.fault)) << c.question << ": " << (faults.empty() ? "" : faults[0]);
    }
    const char* sentence = "[(漢字):{かんじ}]を[書:か]く練習を毎日続けている。";
    // An alternative is looked up with the target's reading, so 感じ fails for want of a line
    // pairing it with かんじ.
    EXPECT_TRUE(HasFault(Check(write, sentence, "感じ"), "anotherAnswer \"感じ\" with reading \"かんじ\" is in neither"));
    EXPECT_TRUE(HasFault(Check(write, sentence, "漢字"), "anotherAnswer repeats the target"));
}

// The answer is judged a character at a time, so an alternative may differ in its last character only.
TEST_F(QuestionCheckerTest, AnotherAnswerMustBeOneTheJudgeCanAccept)
{
    const QuestionKind write = QuestionKind::Write;
    const char* judged = "can never be judged right";
    // 坐 replaces the only, hence last, character of 座, and 坐る is in the word list with the same
    // reading.
    EXPECT_TRUE(Check(write, "長い時間いすに[(座):{すわ}]ると腰が痛くなる。", "坐").empty());
    // 好運 is in the word list with the right reading, but it differs in its first character, and
    // being a word does not save it.
    EXPECT_TRUE(HasFault(Check(write, "旅先で[(幸運):{こううん}]にも虹を見ることができた。", "好運"), judged));
    // 幸好 keeps the first character and so escapes this fault. The word list has no such word,
    // which is why only the absence of this one fault is checked. 幸 is shorter than the target and
    // does not escape.
    EXPECT_FALSE(HasFault(Check(write, "旅先で[(幸運):{こううん}]にも虹を見ることができた。", "幸好"), judged));
    EXPECT_TRUE(HasFault(Check(write, "旅先で[(幸運):{こううん}]にも虹を見ることができた。", "幸"), judged));
}

TEST_F(QuestionCheckerTest, GameParserMustAgreeWithTheStrictReading)
{
    const std::string file = R"({"writeQuestions": [{"question": "[(漢字):{かんじ}]を[書:か]く練習をする。"}]})";
    const QuestionFacts agreeing {U"漢字", U"かんじ", U"漢字を書く練習をする。", U""};
    EXPECT_TRUE(CompareWithGameParser(QuestionKind::Write, "w.json", file, {agreeing}).empty());

    // Only the target and its reading are changed, so the texts the game derives from them must
    // differ. The expected area keeps two circles for the single kanji 漢, so the circles do not
    // count the target's characters.
    const QuestionFacts other {U"漢", U"かん", U"漢字を書く練習をする。", U""};
    const std::vector<std::string> faults = CompareWithGameParser(QuestionKind::Write, "w.json", file, {other});
    EXPECT_TRUE(HasFault(faults, "w.json #0: the game's KanjiChara is \"漢字\", expected \"漢\""));
    EXPECT_TRUE(HasFault(faults, "AnswerAreaInKanjiSentence is \"[○○:かんじ]\", expected \"[○○:かん]\""));

    // A number where the question's text should be makes loading fail, which must come back as a
    // fault and not as an exception.
    EXPECT_TRUE(HasFault(CompareWithGameParser(QuestionKind::Read, "r.json", R"({"readQuestions": [{"question": 5}]})",
                             {std::nullopt}),
        "r.json: the game cannot load it"));
}

// Joins the questions into a readQuestions file without escaping them, so they must hold no double
// quote or backslash.
std::string ReadFile(std::vector<std::string> questions)
{
    std::string text = "{\"readQuestions\": [";
    for (std::size_t i = 0; i < questions.size(); ++i)
        text += (i ? ", {\"question\": \"" : "{\"question\": \"") + questions[i] + "\"}";
    return text + "]}";
}

TEST_F(QuestionCheckerTest, DataSetRulesSpanFilesAndLevels)
{
    // hard asks for 紫陽花, with 紫 at 7.4 and the unlisted 陽 and 花 at 10 each, while each kanji of
    // the easy targets stays below 6. With hard in level 1, level 2 draws the score fault and
    // level 3 does not.
    const std::string hard = "小さな[(紫陽花):{あじさい}]の鉢植えを買った。";
    const std::string easy1 = "[(漢字):{かんじ}]の書き取りを毎朝続けている。";
    const std::string easy2 = "駅前の[(店):{みせ}]は朝早くから開いている。";
    const std::string easy3 = "[(営):{いとな}]む店の数が年々減っている。";
    fontKanji = KanjiSet(U"漢字書営店紫陽花");
    const std::vector<DataFile> files = {
        {"kanji_read_question_1.json", ReadFile({hard, easy1, easy2})},
        {"kanji_read_question_2.json", ReadFile({easy3, "[(店):{みせ}]の奥で猫が静かに眠っている。", easy1})},
        {"kanji_read_question_3.json", ReadFile({hard, hard})},
        {"kanji_write_question_1.json", "{\"readQuestions\": []}"},
        {"notes.txt", ""},
    };
    const CheckResult result = CheckDataSet(files, Refs(), {.minimumQuestions = 3, .requireAll = true});
    const auto has = [&](const std::string& text) { return HasFault(result.faults, text); };
    EXPECT_TRUE(has("notes.txt: unexpected file"));
    EXPECT_TRUE(has("kanji_write_question_1.json: expected an object with the one list \"writeQuestions\""));
    // Questions are counted from 0 and compared as plain sentences across files: easy1 is #1 in
    // the first file and #2 in the second.
    EXPECT_TRUE(has("kanji_read_question_2.json #2: sentence \"漢字の書き取りを毎朝続けている。\" repeats "
                    "kanji_read_question_1.json #1"));
    EXPECT_TRUE(has("kanji_read_question_3.json #1: target \"紫陽花\" repeats #0"));
    EXPECT_TRUE(has("kanji_read_question_3.json: 2 questions, fewer than 3"));
    EXPECT_TRUE(has("kanji_read_question_3.json: 2 questions, not whole sets of three"));
    EXPECT_TRUE(has("kanji_read_question_2.json: score"));
    EXPECT_FALSE(has("kanji_read_question_3.json: score"));
    EXPECT_TRUE(has("kanji_write_question_10.json: missing"));
    EXPECT_FALSE(has("kanji_read_question_1.json: missing"));
    // notes.txt is left out of the results, while the write file keeps its place despite its wrong
    // list.
    ASSERT_EQ(result.files.size(), 4u);
    EXPECT_EQ(result.files[0].name, "kanji_read_question_1.json");
    // The characters of all targets together: 3 for 紫陽花, 2 for 漢字 and 1 for 店.
    EXPECT_EQ(result.files[0].targetKanji, 6);
}

TEST_F(QuestionCheckerTest, LevelsKeepNeighboursApartAndRubyOverHarderKanji)
{
    // 花 and 雨 enter with grade 1, so 雨 may stand without ruby from level 1 on. 書 stays unlisted
    // and 漢 keeps grade 3, which gives #2 of the first file two faults.
    kanji.AddKanjidic("花 3256 U82b1 G1 S7 F578 カ はな {flower}\n雨 312B U96e8 G1 S8 F950 ウ あめ {rain}\n");
    fontKanji = KanjiSet(U"漢字書営店紫陽花雨");
    const std::vector<DataFile> files = {
        {"kanji_read_question_1.json",
            ReadFile({"[(花):{はな}]をうえたばかりのにわに雨がふった。", "[(店):{みせ}]のまえで雨がやむのをまっていた。", "[(雨):{あめ}]の日は漢字を書いてすごす。"})},
        {"kanji_read_question_2.json",
            ReadFile({"[(花):{はな}]をうえたばかりのはたけに雨がふった。", "[(字):{じ}]をうえたばかりの紙にかいた。",
                "[(漢字):{かんじ}]のかきとりをつづけている。"})},
        {"kanji_read_question_3.json",
            ReadFile({"[(店):{みせ}]をしめたあと雨の道をかえった。", "[(営):{いとな}]む人がへっている店だ。",
                "[(紫陽花):{あじさい}]が雨にぬれてきれいだ。"})},
    };
    const CheckResult result = CheckDataSet(files, Refs(), {.minimumQuestions = 3});
    const auto has = [&](const std::string& text) { return HasFault(result.faults, text); };
    EXPECT_TRUE(has("kanji_read_question_2.json #0: target \"花\" is asked in the level below too, "
                    "kanji_read_question_1.json #0"));
    EXPECT_FALSE(has("kanji_read_question_3.json #0: target")); // 店 is two levels apart
    // The count follows edits, not positions: にわ becomes はたけ by two replacements and one
    // insertion, so the shifted rest of the sentence still counts as equal.
    EXPECT_TRUE(has("kanji_read_question_2.json #0: sentence \"花をうえたばかりのはたけに雨がふった。\" differs from "
                    "kanji_read_question_1.json #0's \"花をうえたばかりのにわに雨がふった。\" in only 3 characters"));
    EXPECT_FALSE(has("kanji_read_question_2.json #1: sentence")); // seven of eighteen characters apart
    EXPECT_TRUE(has("kanji_read_question_1.json #2: kanji \"漢\" of school grade 3 stands without ruby at level 1"));
    EXPECT_TRUE(has("kanji_read_question_1.json #2: kanji \"書\" of no common-use grade stands without ruby"));
    EXPECT_FALSE(has("kanji_read_question_1.json #0: kanji")); // 雨 is of grade 1
    EXPECT_FALSE(has("kanji_read_question_1.json #1: kanji")); // the target 店 needs none
    EXPECT_FALSE(has("kanji_read_question_3.json #2: kanji"));
}

} // namespace
} // namespace tools
