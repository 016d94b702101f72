// The answer path: candidates to characters, judging character by character and whole, the right-answer
// views and their waits, watched answers and passes, hints and the clear button.
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/ListJson.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/Buttons/PressGuard.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"
#include "Json/JsonUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::test {
namespace {

using Mode = QuestionScreen::Mode;
using State = QuestionScreen::State;

// Builds the question from JSON text. In the sentence, the round brackets hold the characters to
// write and the braces their reading: [(漢字):{かんじ}]を書く expects 漢 and then 字. The strings are pasted
// in unescaped, so they must not contain quotes or backslashes.
std::shared_ptr<WriteQuestion> Write(const std::string& question, const std::string& another = "")
{
    return std::make_shared<WriteQuestion>(engine::JsonUtility::FromJson<WriteQuestion>(
        R"({"question":")" + question + R"(","anotherAnswer":")" + another + R"("})"));
}

// Uses the same markup as Write, but here the reading in the braces is the answer: かんじ is entered
// as か, ん, じ.
std::shared_ptr<ReadQuestion> Read(const std::string& question)
{
    return std::make_shared<ReadQuestion>(
        engine::JsonUtility::FromJson<ReadQuestion>(R"({"question":")" + question + R"("})"));
}

// Opens a fresh write test for each case and then usually puts its own question on screen.
// Recognise stands for one drawn character and takes the candidates with the best one first.
class WriteQuestionAnswerTest : public ::testing::Test {
protected:
    void SetUp() override { screen.OpenTest(Enums::Category::WriteQuestion, Mode::KanjiWriteQuestion); }

    // Replaces the question on screen; the test's counts stay those of its first question.
    void Show(const std::shared_ptr<WriteQuestion>& question) { ui().SettingQuestion(question); }
    WriteQuestionUIController& ui() const { return screen.ui(); }
    // Positions not yet entered are held by ○, so a two-character answer starts as ○○.
    const std::u16string& Answer() const { return screen.condition().currentAnswer; }
    // Reads the condition anew on each call, so it gives the state after the latest input or wait.
    State StateNow() const { return screen.condition().currenState; }

    QuestionScreen screen;
};

// A candidate that equals the expected character is taken when it comes first or second. Otherwise
// the best candidate that the font can show is entered, right or wrong: in 猫犬漢 the match comes
// third, so 猫 is entered.
TEST_F(WriteQuestionAnswerTest, CandidatesBecomeOneCharacter)
{
    struct Case {
        const char16_t* candidates;
        const char16_t* entered;
    };
    // Expected 漢 at position 0 of 漢字; 猫 is a kanji the font shows, A is neither kanji nor kana.
    const Case cases[] {
        {u"漢猫犬", u"漢"}, // best candidate
        {u"猫漢犬", u"漢"}, // second best
        {u"猫犬漢", u"猫"}, // third: the best that the font can show
        {u"\U00020B9F漢", u"漢"}, {u"A猫犬", u"猫"}, // the best is not in the font's lists
        {u"漢", u"漢"}, // one candidate alone
    };
    // The question is shown again for each case, so every candidate list is judged at position 0.
    for (const Case& c : cases) {
        Show(Write("[(漢字):{かんじ}]を書く"));
        EXPECT_EQ(ui().GetAnswerOneOrFirstString(c.candidates, 2, false), c.entered) << engine::ToUtf8(c.candidates);
    }
}

TEST_F(WriteQuestionAnswerTest, CharactersAreJudgedOneByOneThenWhole)
{
    Show(Write("[(漢字):{かんじ}]を書く"));
    // Neither candidate is 漢, so the best one is entered in red and the next input replaces it.
    screen.Recognise(u"猫犬");
    EXPECT_EQ(Answer(), u"猫○");
    EXPECT_NE(screen.Sentence().find(u"<color=red>猫</color>"), std::u16string::npos);
    EXPECT_EQ(ui().currentAnswerIndex(), 0) << "a wrong character keeps the position";

    // The match is the second candidate; it overwrites the red 猫 and moves the position to 1.
    screen.Recognise(u"犬漢");
    EXPECT_EQ(ui().currentAnswerIndex(), 1);
    EXPECT_EQ(Answer(), u"漢○");
    screen.Recognise(u"字");
    EXPECT_EQ(StateNow(), State::JudgeView);
    EXPECT_TRUE(ui().rightAnswerView->activeSelf());
    EXPECT_FALSE(ui().maruImageObject->activeSelf());
    // Just past the 0.1 s wait for the circle. The right-answer view is already up before this;
    // the circle isn't.
    screen.world.Run(0.12f);
    EXPECT_TRUE(ui().maruImageObject->activeSelf()) << "the circle 0.1 s after the last character";
    EXPECT_EQ(screen.condition().writeQuestionRightedCount, 1);
    // Together with the 0.12 s above this makes 1.12 s, just beyond both waits (0.1 s and then 1
    // s). The answer is then on the list and the question number has gone from 1 to 2.
    screen.world.Run(1.0f);
    ASSERT_EQ(screen.condition().writeQuestionAnswers.Count(), 1);
    EXPECT_TRUE(screen.condition().writeQuestionAnswers[0]->isRightAnswer);
    EXPECT_EQ(screen.condition().writeQuestioningCount, 2) << "the next question 1 s later";
    EXPECT_EQ(StateNow(), State::AnswerEntry);
    EXPECT_FALSE(ui().rightAnswerView->activeSelf());
}

TEST_F(WriteQuestionAnswerTest, EmptyResultEntersQuestionMarkAfterStrokesAndCircleWithout)
{
    Show(Write("[(漢字):{かんじ}]を書く"));
    screen.Recognise(u"");
    EXPECT_EQ(Answer(), u"○○") << "nothing drawn: the placeholder stays";
    // A is neither kanji nor kana, so nothing can be entered as written; ？ takes the place and is
    // marked as wrong.
    screen.Recognise(u"A");
    EXPECT_EQ(Answer(), u"？○");
    EXPECT_NE(screen.Sentence().find(u"<color=red>？</color>"), std::u16string::npos);
}

// 跳 is expected and 飛 is the other accepted answer. The question is shown a second time because
// the first input already completed it.
TEST_F(WriteQuestionAnswerTest, AnotherAnswerIsRight)
{
    Show(Write("[(跳):{と}]ぶ", "飛"));
    screen.Recognise(u"飛猫");
    EXPECT_EQ(StateNow(), State::JudgeView);
    Show(Write("[(跳):{と}]ぶ", "飛"));
    screen.Recognise(u"猫飛");
    EXPECT_EQ(StateNow(), State::JudgeView) << "the alternative as second candidate";
}

// U+20B9F takes two UTF-16 units. The position must still be 1 after it, not 2, or 責 would be
// compared at the wrong place. The second question puts it last, where the end of the answer has
// to be found after two characters although the text has three units.
TEST_F(WriteQuestionAnswerTest, CharacterOutsideTheBasicPlaneCountsAsOne)
{
    Show(Write("[(\U00020B9F責):{しっせき}]を受ける"));
    screen.Recognise(u"\U00020B9F");
    EXPECT_EQ(ui().currentAnswerIndex(), 1);
    screen.Recognise(u"責");
    EXPECT_EQ(StateNow(), State::JudgeView);
    Show(Write("[(叱\U00020B9F):{しっしつ}]"));
    screen.Recognise(u"叱");
    screen.Recognise(u"\U00020B9F");
    EXPECT_EQ(StateNow(), State::JudgeView) << "the last character outside the basic plane";
}

TEST_F(WriteQuestionAnswerTest, StrokesWhileTheRightAnswerShowsAreIgnored)
{
    Show(Write("[(漢):{かん}]"));
    screen.Recognise(u"漢");
    // The answer is complete and waiting to move on, so this input must neither replace 漢 nor add
    // a second entry to the answers.
    screen.Recognise(u"猫");
    EXPECT_EQ(Answer(), u"漢");
    screen.world.Run(1.2f);
    ASSERT_EQ(screen.condition().writeQuestionAnswers.Count(), 1);
    EXPECT_TRUE(screen.condition().writeQuestionAnswers[0]->isRightAnswer);
}

TEST_F(WriteQuestionAnswerTest, WatchedAnswerWrittenOutIsWrongAndShowsThePoint)
{
    Show(Write("[(漢字):{かんじ}]を書く"));
    // Shows the whole answer in red and turns the button into パス. Each character written from now
    // on loses the red, so after 漢 only 字 is still marked.
    ui().OnCkickWatchAnswerButton();
    EXPECT_EQ(StateNow(), State::WatchedAnswer);
    EXPECT_EQ(ui().watchAnswerButtonText->text(), u"パス");
    EXPECT_NE(screen.Sentence().find(u"<color=red>漢字</color>"), std::u16string::npos);
    screen.Recognise(u"漢");
    EXPECT_NE(screen.Sentence().find(u"漢<color=red>字</color>"), std::u16string::npos);
    screen.Recognise(u"字");
    EXPECT_EQ(StateNow(), State::AnswerEntry) << "the next question at once";
    EXPECT_FALSE(ui().maruImageObject->activeSelf());
    EXPECT_TRUE(ui().addPointText->gameObject().activeSelf());
    EXPECT_EQ(ui().addPointText->text(), u"+1");
    ASSERT_EQ(screen.condition().writeQuestionAnswers.Count(), 1);
    // Written correctly, yet recorded as not right: watching the answer decides that, and the
    // count of right answers stays 0. The player still sees +1.
    EXPECT_FALSE(screen.condition().writeQuestionAnswers[0]->isRightAnswer);
    EXPECT_EQ(screen.condition().writeQuestionRightedCount, 0);
    EXPECT_EQ(ui().watchAnswerButtonText->text(), u"答え");
}

// 答え turns into パス under the finger: the touch that follows at once passes nothing.
TEST_F(WriteQuestionAnswerTest, TheAnswerButtonPassesOnlyOnAPressAfterAPause)
{
    // The first call shows the answer. The second comes within the guard time and is ignored, so
    // no pass is counted.
    ui().OnCkickWatchAnswerButton();
    ui().OnCkickWatchAnswerButton();
    EXPECT_EQ(StateNow(), State::WatchedAnswer);
    EXPECT_EQ(screen.condition().usePassCount, 0);
    // Waits 0.05 s longer than the guard, so that the next press counts as a pass.
    screen.world.Run(PressGuard::Seconds + 0.05f);
    ui().OnCkickWatchAnswerButton();
    EXPECT_EQ(screen.condition().usePassCount, 1);
    ASSERT_EQ(screen.condition().writeQuestionAnswers.Count(), 1);
    EXPECT_FALSE(screen.condition().writeQuestionAnswers[0]->isRightAnswer);
    EXPECT_EQ(screen.condition().writeQuestioningCount, 2);
    ui().OnCkickWatchAnswerButton(); // the next question's 答え, at once
    EXPECT_EQ(StateNow(), State::AnswerEntry);
}

// The test's answers are the player's own: the screen has no hint button; the hint itself stays for
// the screens built on this one.
TEST_F(WriteQuestionAnswerTest, TheDiagnosisScreenHasNoHintButtonAndTheHintEntersHalfTheAnswer)
{
    screen.SetCoins(50);
    EXPECT_FALSE(ui().hintButton);
    EXPECT_EQ(screen.world.headless.Find("HintButton", true), nullptr);
    // Four characters: the hint enters two of them and leaves the position at 2.
    Show(Write("[(一石二鳥):{いっせきにちょう}]だ"));
    ui().OnCkickHintButton();
    EXPECT_EQ(ui().currentAnswerIndex(), 2);
    EXPECT_EQ(Answer(), u"一石○○");
    // Half of one character would be none, but the hint still enters one, and that completes the
    // answer.
    Show(Write("[(漢):{かん}]"));
    ui().OnCkickHintButton();
    EXPECT_EQ(StateNow(), State::JudgeView) << "a one-character answer is completed";
}

TEST_F(WriteQuestionAnswerTest, HintOnTheDerivedScreensShowsTheTriangle)
{
    Show(Write("[(漢):{かん}]"));
    // Set by hand, because the screen opened here has no hint button. With it set, the right
    // answer shows the triangle in place of the circle, after the same 0.1 s wait.
    screen.condition().currentUseHint = true;
    ui().OnCkickHintButton();
    screen.world.Run(0.12f);
    EXPECT_TRUE(ui().sankakuImageObject->activeSelf());
    EXPECT_FALSE(ui().maruImageObject->activeSelf());
}

TEST_F(WriteQuestionAnswerTest, ClearButtonCountsAnErasureAndResetsTheCharacter)
{
    Show(Write("[(漢字):{かんじ}]を書く"));
    // A wrong character stays on display at position 0, so there is something for the clear button
    // to take back to the placeholder. Both erase counts go up by one.
    screen.Recognise(u"猫");
    ui().freeHand->OnClickClearButton();
    EXPECT_EQ(Answer(), u"○○");
    EXPECT_EQ(screen.condition().useEraseCount, 1);
    EXPECT_EQ(screen.condition().currentUseEraseCount, 1);
}

TEST_F(WriteQuestionAnswerTest, ReadQuestionTakesTheReadingCharacterByCharacter)
{
    // The mode is switched before the question is set, so that the question is laid out and judged
    // by its reading.
    ui().SetMode(Mode::KanjiReadQuestion);
    ui().SettingQuestion(Read("[(漢字):{かんじ}]を読む"));
    EXPECT_EQ(ui().questionDescriptionText->text(), u"1文字ずつ書いてください");
    screen.Recognise(u"か");
    // ん is expected and comes first. After it, ぬ is entered as a wrong third character, and ゃ, the
    // better of two wrong candidates, replaces it at the same position.
    screen.Recognise(u"んぬ");
    EXPECT_EQ(Answer(), u"かん○");
    screen.Recognise(u"ぬ");
    // A wrong kana shows as written, in red.
    EXPECT_EQ(Answer(), u"かんぬ");
    EXPECT_NE(screen.Sentence().find(u"<color=red>ぬ</color>"), std::u16string::npos);
    screen.Recognise(u"ゃぢ");
    EXPECT_EQ(Answer(), u"かんゃ");
    EXPECT_NE(screen.Sentence().find(u"<color=red>ゃ</color>"), std::u16string::npos);
    screen.Recognise(u"じ");
    EXPECT_EQ(StateNow(), State::JudgeView);
    // The answer is complete, so a hint at this point leaves it unchanged.
    ui().OnCkickHintButton();
    EXPECT_EQ(Answer(), u"かんじ");
}

// きょう counts as three characters, the small ょ being one of its own. Half of three is rounded down,
// so one is entered.
TEST_F(WriteQuestionAnswerTest, ReadHintEntersKana)
{
    screen.SetCoins(10);
    ui().SetMode(Mode::KanjiReadQuestion);
    ui().SettingQuestion(Read("[(今日):{きょう}]は"));
    ui().OnCkickHintButton();
    EXPECT_EQ(ui().currentAnswerIndex(), 1) << "three reading characters: one by hint";
    EXPECT_EQ(Answer(), u"き○○");
}

} // namespace
} // namespace game::test
