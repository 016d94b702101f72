/*
 * Tests the "cross_kanji" check, where each question shows kanji that form words with one hidden
 * answer. MakeQuestions builds a set that passes, AddShownWords puts its words into edict, and
 * Write turns it into the two JSON files that RunCheck reads. The level lists and the question
 * file are written from separate vectors, so a test can make them disagree. Each failing case
 * changes one thing in the passing set and looks for the message it should cause.
 */
#include "GameDataFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace tools::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each prefix forms a word in front of the answer, and each postfix forms one behind it. Levels
// run from 1 to 4.
struct CrossQuestion {
    char32_t answer;
    int level;
    std::u32string prefixes, postfixes;
};

// An edict line for the two-kanji word.
std::string Line(char32_t first, char32_t second)
{
    // The reading is the same for every word, since these tests depend only on the written form.
    return ToUtf8(std::u32string {first, second}) + " [よみ] /(n) word/\n";
}

// Four levels of twelve answers; every answer has neighbours of its own, so no other answer completes its words.
std::vector<CrossQuestion> MakeQuestions()
{
    std::vector<CrossQuestion> questions;
    for (char32_t i = 0; i < 48; ++i) {
        // Each question takes four code points in a row: question 0 gets 0x5000 to 0x5003,
        // question 1 gets 0x5004 to 0x5007. Sharing none of them is what keeps the answers
        // unambiguous.
        const char32_t neighbour = 0x5000 + i * 4;
        questions.push_back(
            {0x4E00 + i, static_cast<int>(i / 12 + 1), {neighbour, neighbour + 1}, {neighbour + 2, neighbour + 3}});
    }
    return questions;
}

class CrossKanjiCheckTest : public GameDataFixture {
protected:
    CrossKanjiCheckTest()
    {
        // The font covers all 48 answers, 0x4E00 to 0x4E2F, and all 192 neighbours, 0x5000 to
        // 0x50BF, so the unchanged set has no kanji outside it.
        std::u32string font;
        for (char32_t c = 0x4E00; c < 0x4E40; ++c)
            font += c;
        for (char32_t c = 0x5000; c < 0x5000 + 48 * 4; ++c)
            font += c;
        SetFontKanji(font);
    }

    // Puts every shown word of the questions into edict.
    void AddShownWords(const std::vector<CrossQuestion>& questions)
    {
        for (const CrossQuestion& q : questions) {
            for (const char32_t c : q.prefixes)
                AddWords(Line(c, q.answer));
            for (const char32_t c : q.postfixes)
                AddWords(Line(q.answer, c));
        }
    }

    // The level lists from the answers and levels of `lists`, and the questions of `bodies` in their order.
    void Write(const std::vector<CrossQuestion>& lists, const std::vector<CrossQuestion>& bodies)
    {
        // One array per level, present even when empty, so the file has four levels whatever the
        // questions hold.
        nlohmann::json levels = nlohmann::json::array(
            {nlohmann::json::array(), nlohmann::json::array(), nlohmann::json::array(), nlohmann::json::array()});
        nlohmann::json questions = nlohmann::json::array();
        // A JSON array with one string per kanji, not one string holding them all.
        const auto texts = [](const std::u32string& kanji) {
            nlohmann::json list = nlohmann::json::array();
            for (const char32_t c : kanji)
                list.push_back(ToUtf8(std::u32string(1, c)));
            return list;
        };
        // Only answer and level are used here. The clamp keeps the index within the four arrays
        // even for a level outside 1 to 4.
        for (const CrossQuestion& q : lists)
            levels[std::clamp(q.level, 1, 4) - 1].push_back(ToUtf8(std::u32string(1, q.answer)));
        for (const CrossQuestion& q : bodies)
            questions.push_back({{"answerKanji", ToUtf8(std::u32string(1, q.answer))},
                {"postfixKanji", texts(q.postfixes)}, {"prefixKanji", texts(q.prefixes)}, {"answerLevel", q.level}});
        nlohmann::json levelList = nlohmann::json::array();
        // The key "answerLevel" holds a level's list of kanji here, but a level number in the
        // question file.
        for (const nlohmann::json& level : levels)
            levelList.push_back({{"answerLevel", level}});
        WriteResource("Json/CrossKanji/cross_kanji_level_list.json",
            nlohmann::json {{"crossKanjiLevelKanjiList", levelList}}.dump(2));
        WriteResource(
            "Json/CrossKanji/cross_kanji_question.json", nlohmann::json {{"crossKanjiQuestion", questions}}.dump(2));
    }
};

TEST_F(CrossKanjiCheckTest, MatchingListsWithRealWordsPass)
{
    const std::vector<CrossQuestion> questions = MakeQuestions();
    AddShownWords(questions);
    Write(questions, questions);
    EXPECT_THAT(RunCheck("cross_kanji"), IsEmpty());
}

// Taking a std::u32string lets callers pass a braced list of code points, as in Text({0x5068,
// answer}).
std::string Text(std::u32string kanji) { return ToUtf8(kanji); }

TEST_F(CrossKanjiCheckTest, EachFaultIsNamed)
{
    using Questions = std::vector<CrossQuestion>;
    // The change gets the level lists and the question bodies separately: editing both keeps them
    // consistent, while editing one makes them disagree.
    struct Case {
        std::string fault;
        std::function<void(Questions& lists, Questions& bodies)> change;
    };
    const Questions original = MakeQuestions();
    // The expected texts are built from the untouched set, while each change works on copies. A
    // change may cause further messages too, so the loop asks only that the expected one is among
    // them.
    const std::vector<Case> cases = {
        {"#1: \"" + Text({0x5068, original[1].answer}) + "\" is not in edict",
            [](Questions&, Questions& b) { b[1].prefixes[0] = 0x5068; }},
        {"#1: \"年後\" stands only after a number",
            [this](Questions& l, Questions& b) {
                // The word is added to edict so that the message about numbers is not just a
                // missing word. The answer changes in both lists to keep them in step.
                AddWords("年後 [ねんご] /(n-adv,n-t) years later/\n");
                l[1].answer = b[1].answer = U'後';
                b[1].prefixes[0] = U'年';
            }},
        {"#2: fewer than two prefix or postfix kanji", [](Questions&, Questions& b) { b[2].postfixes.pop_back(); }},
        {"#3: the answer stands among its own neighbours",
            [](Questions&, Questions& b) { b[3].prefixes[1] = b[3].answer; }},
        {"level 1: 11 kanji, fewer than 12", [](Questions& l, Questions& b) { l[11].level = b[11].level = 2; }},
        {"level 2: \"" + Text({original[0].answer}) + "\" stands in level 1 too",
            [](Questions& l, Questions&) { l[12].answer = l[0].answer; }},
        {"#0: answer \"" + Text({original[1].answer}) + "\" where the level lists put \"" + Text({original[0].answer}),
            [](Questions&, Questions& b) { std::swap(b[0], b[1]); }},
        {"#5: answerLevel is not 1", [](Questions&, Questions& b) { b[5].level = 3; }},
        {"47 questions for 48 level-list kanji", [](Questions&, Questions& b) { b.pop_back(); }},
    };
    // Every case starts from fresh copies, but words added to edict stay for the later cases,
    // because the fixture lives for the whole test.
    for (const Case& one : cases) {
        Questions lists = original;
        Questions bodies = original;
        // These are the words of the unchanged set, so 0x5068, a prefix of question 26, has no
        // word with the answer of question 1.
        AddShownWords(original);
        one.change(lists, bodies);
        Write(lists, bodies);
        EXPECT_THAT(RunCheck("cross_kanji"), Contains(HasSubstr(one.fault))) << one.fault;
    }
}

TEST_F(CrossKanjiCheckTest, AnotherAnswerCompletingTwoWordsOnEachSideIsAFault)
{
    std::vector<CrossQuestion> questions = MakeQuestions();
    AddShownWords(questions);
    const CrossQuestion& first = questions[0];
    // Question 20 has the answer 0x4E14 at level 2, so the rival answer comes from another level
    // than question 0.
    const char32_t other = questions[20].answer;
    // The rival now fits both prefixes, 0x5000 and 0x5001, but only the first postfix, 0x5002.
    AddWords(Line(first.prefixes[0], other) + Line(first.prefixes[1], other) + Line(other, first.postfixes[0]));
    Write(questions, questions);
    EXPECT_THAT(RunCheck("cross_kanji"), IsEmpty()); // one postfix word is not enough

    // The fourth word completes both sides. The JSON files stay as they are, since RunCheck makes
    // a new context with the current words.
    AddWords(Line(other, first.postfixes[1]));
    EXPECT_THAT(RunCheck("cross_kanji"),
        Contains(HasSubstr("#0: \"" + ToUtf8(std::u32string(1, other)) + "\" completes two prefix and two postfix")));
}

} // namespace
} // namespace tools::testing
