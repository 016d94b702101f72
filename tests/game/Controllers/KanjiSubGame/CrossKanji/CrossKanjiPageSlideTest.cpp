// The cross-kanji screen's two pages: after an answer the old question slides out to the left while
// the new one slides in from the right, and taps wait until both are in place. With
// QUORRIN_LOOK_DIR set, the screen mid-slide is written there as a PNG file.
#include "game/Controllers/KanjiSubGame/CrossKanji/CrossKanjiPlay.h"
#include "game/Support/LookDevice.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using View = CrossKanjiQuestionViewController;

// The device is declared before the play, so it exists before the quiz is built and is destroyed
// after it.
class CrossKanjiPageSlideTest : public ::testing::Test {
protected:
    LookDevice device;
    CrossKanjiPlay play;

    const CrossKanjiQuestionPage& Page(int index) const { return play.Quiz().questionPages[static_cast<std::size_t>(index)]; }
    float X(int index) const { return Page(index).page->anchoredPosition().x; }
};

TEST_F(CrossKanjiPageSlideTest, TheOldQuestionSlidesOutAsTheNewOneSlidesIn)
{
    // Enough coins for the refill's price of 5, so the disabled refill button further down is due
    // to the slide and not to a lack of coins.
    play.SetCoins(100);
    ASSERT_TRUE(play.Start());
    EXPECT_EQ(play.Quiz().currentQuestionPageIndex, 0);
    EXPECT_FLOAT_EQ(X(0), 0);
    EXPECT_FLOAT_EQ(X(1), View::PageWidth) << "the second page waits off the screen";
    // Copied before the tap, to compare with the old page once the quiz is on its second question.
    const std::u16string firstAnswer = play.InPlay().questionKanjiList[0];
    play.TapRight(false);
    // Runs through the waits before the slide and then half of the slide itself, stopping with
    // both pages moving.
    play.Wait(View::maruStartWait + View::maruImageDispTime + View::nextQuestionWait + View::pageChangeAnimationDuration / 2);

    device.Look("cross_kanji_page_slide_mid");
    EXPECT_EQ(play.Quiz().currentQuestionPageIndex, 1);
    // The bounds run from a quarter to three quarters of the page width, so the check does not
    // depend on the exact position at the frame where the wait ends. The distance between the
    // pages is held to one unit.
    EXPECT_LT(X(0), -View::PageWidth / 4) << "the old page on its way out to the left";
    EXPECT_GT(X(0), -View::PageWidth * 3 / 4);
    EXPECT_GT(X(1), View::PageWidth / 4) << "the new page on its way in from the right";
    EXPECT_LT(X(1), View::PageWidth * 3 / 4);
    EXPECT_NEAR(X(1) - X(0), View::PageWidth, 1) << "side by side";
    EXPECT_EQ(Page(0).answer->text(), std::u16string(View::cNormalColorTag) + firstAnswer + u"</color>")
        << "the old page keeps the answered question";
    // The new page shows the open mark in place of an answer, and the quiz's answer text already
    // points to this page.
    EXPECT_EQ(Page(1).answer->text(), u"○");
    EXPECT_EQ(play.Quiz().questionAnswerText.get(), Page(1).answer.get());
    // Entry 1 is the second question. Its selected answer must stay the same even when the right
    // choice is pressed during the slide.
    const int before = play.InPlay().Entry(1).SelectedAnswerIndex_1();
    play.Choice(play.Right()).Press();
    EXPECT_EQ(play.InPlay().Entry(1).SelectedAnswerIndex_1(), before) << "no tap before the pages are in place";
    EXPECT_FALSE(play.Quiz().timerResetButton->interactableSelf()) << "nor a refill";
    EXPECT_EQ(play.Quiz().timerButtonCoinText->text(), u"5") << "its price black: it comes with the page";

    // The other half of the slide and a small margin; after it the pages rest at exactly 0 and one
    // width to the left.
    play.Wait(View::pageChangeAnimationDuration / 2 + 0.1f);
    EXPECT_TRUE(play.Quiz().timerResetButton->interactableSelf());
    EXPECT_FLOAT_EQ(X(1), 0);
    EXPECT_FLOAT_EQ(X(0), -View::PageWidth);
    // A second answer brings page 0 back to the middle and leaves page 1 on the left, so two pages
    // serve any number of questions.
    play.TapRight();
    EXPECT_EQ(play.Quiz().currentQuestionPageIndex, 0) << "the pages take turns";
    EXPECT_FLOAT_EQ(X(0), 0);
    EXPECT_FLOAT_EQ(X(1), -View::PageWidth);
}

} // namespace
} // namespace game::test
