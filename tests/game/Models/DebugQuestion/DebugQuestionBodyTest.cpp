// The developer browser's reading of a question: the sentence with its target as "○", the target's last
// position, the target, and the display sentence whose colour group is the target's whole reading group.
#include "Models/DebugQuestion/DebugQuestionBody.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(DebugQuestionBodyTest, ParsesTheTargetAndColoursItsReadingGroup)
{
    struct Case {
        const char16_t* question;
        const char16_t* sentence;
        int index;
        const char16_t* target;
        const char16_t* coloured;
    };
    const Case cases[] = {
        {u"漢字の[(書):か]き方", u"漢字の[○:か]き方", 4, u"書", u"漢字の<color=>[書:か]</color>き方"},
        // Two target characters, the reading in braces, the group at the very start.
        {u"[(大学):{だいがく}]で学ぶ。", u"[○○:だいがく]で学ぶ。", 2, u"大学", u"<color=>[大学:だいがく]</color>で学ぶ。"},
        {u"兄は[(研究):{けんきゅう}]を[続:つづ]ける。", u"兄は[○○:けんきゅう]を[続:つづ]ける。", 4, u"研究",
            u"兄は<color=>[研究:けんきゅう]</color>を[続:つづ]ける。"},
        // A target outside any reading group, first in the sentence.
        {u"(雨)の音", u"○の音", 0, u"雨", u"<color=>雨</color>の音"},
        // A reading group before the target does not take the colour.
        {u"[雨:あめ]の(音)", u"[雨:あめ]の○", 7, u"音", u"[雨:あめ]の<color=>音</color>"},
        // A character outside the basic plane counts as one.
        {u"[(𠮟):しか]る", u"[○:しか]る", 1, u"𠮟", u"<color=>[𠮟:しか]</color>る"},
        {u"雨の音", u"雨の音", 0, u"", u"雨の音"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        DebugQuestionBody body;
        body.question = c.question;
        body.startQuestionString();
        EXPECT_EQ(body.KanjiSentence(), c.sentence);
        EXPECT_EQ(body.KanjiIndexInSentence(), c.index);
        EXPECT_EQ(body.KanjiChara(), c.target);
        EXPECT_EQ(body.KanjiSentenceWithColor(), c.coloured);
        EXPECT_EQ(body.KanjiIndexInSentenceWithColor(), c.index + 8);
    }
}

TEST(DebugQuestionBodyTest, TheNoRubyFormDropsReadingsAndCountsToTheTarget)
{
    DebugQuestionBody body;
    body.question = u"[雨:あめ]の日に[(傘):{かさ}]をさす";
    EXPECT_EQ(body.AnswerNoRuby(), u"雨の日に傘をさす");
    EXPECT_EQ(body.AnswerNoRubyKanjiIndex(), 4);
}

} // namespace
} // namespace game::test
