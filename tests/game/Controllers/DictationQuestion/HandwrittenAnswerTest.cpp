// The platform's recogniser in the loop: answers drawn stroke by stroke through the question screen's
// pad, recognised after the pen rests and judged right character by character.
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/ListJson.h"
#include "Json/JsonUtility.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Text/Utf.h"
#include "Utility/StringUtility.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace game::test {
namespace {

using Mode = QuestionScreen::Mode;
using State = QuestionScreen::State;

// Writes answers on the question screen's pad with reference strokes and lets the platform's
// recogniser read them. A test opens a mode, sets a question from JSON and writes the answer one
// character at a time; the screen's condition then shows the recognised text, the state and the
// count of right answers. The last test measures, in frames, how soon a character appears after
// the pen lifts.
class HandwrittenAnswerTest : public ::testing::Test {
protected:
    // With false the strokes go to the platform's recogniser.
    QuestionScreen screen {false};

    void WriteAll(const std::u16string& answer)
    {
        // Characters are recognised singly, so 人口 takes two writes, 人 and then 口.
        for (const std::u16string& chara : StringUtility::ConvertStringToStringList(answer))
            screen.Write(QuestionScreen::Handwritten(chara));
    }
};

TEST_F(HandwrittenAnswerTest, DrawnKanjiAreJudgedRight)
{
    screen.OpenTest(Enums::Category::WriteQuestion, Mode::KanjiWriteQuestion);
    ASSERT_TRUE(screen.ui().freeHand->IsRecognizerAvailable()) << "the handwriting model is installed";
    for (const char* question : {"[(人口):{じんこう}]が増える", "[(十二):{じゅうに}]月", "[(一):{いち}]番"}) {
        screen.ui().SettingQuestion(std::make_shared<WriteQuestion>(
            engine::JsonUtility::FromJson<WriteQuestion>(std::string(R"({"question":")") + question + "\"}")));
        WriteAll(screen.ui().CurrentWriteQuestion()->KanjiString());
        EXPECT_EQ(screen.condition().currenState, State::JudgeView)
            << question << ": " << engine::ToUtf8(screen.condition().currentAnswer);
        // Gives the judge view time to pass before the next question is set on the same screen.
        screen.world.Run(1.2f);
    }
    // The count runs on across the three questions, so a single misjudged one shows here too.
    EXPECT_EQ(screen.condition().writeQuestionRightedCount, 3);
}

TEST_F(HandwrittenAnswerTest, DrawnKanaAreJudgedRight)
{
    screen.OpenTest(Enums::Category::ReadQuestion, Mode::KanjiReadQuestion);
    ASSERT_TRUE(screen.ui().freeHand->IsRecognizerAvailable());
    screen.ui().SettingQuestion(std::make_shared<ReadQuestion>(
        engine::JsonUtility::FromJson<ReadQuestion>(R"({"question":"髪を[(櫛):{くし}]でとかす"})")));
    // A read question is answered with its reading, so the pad gets the two kana and not 櫛.
    WriteAll(u"くし");
    EXPECT_EQ(screen.condition().currenState, State::JudgeView) << engine::ToUtf8(screen.condition().currentAnswer);
}

TEST_F(HandwrittenAnswerTest, CharacterShowsOneFrameAfterTheRecognitionDelay)
{
    screen.OpenTest(Enums::Category::WriteQuestion, Mode::KanjiWriteQuestion);
    screen.ui().SettingQuestion(std::make_shared<WriteQuestion>(
        engine::JsonUtility::FromJson<WriteQuestion>(R"({"question":"[(一):{いち}]番"})")));
    const HandwrittenCharacter& one = QuestionScreen::Handwritten(u"一");
    screen.Stroke({{-150, 0}, {-50, 0}, {50, 0}, {150, 0}});
    const float frame = screen.world.headless.fixedDelta();
    // Rounded up because recognition can start only on a whole frame: a delay of 2.5 frames counts
    // as 3.
    const int delayFrames = static_cast<int>(std::ceil(FreeHand::RecognizeDelaySeconds / frame));
    int frames = 0;
    // ○ stands in the answer until a character is recognised. The frame limit ends the loop when
    // none comes, and the check below then fails instead of hanging.
    while (screen.condition().currentAnswer == u"○" && frames <= delayFrames + 2) {
        screen.world.Frames(1);
        ++frames;
    }
    EXPECT_LE(frames, delayFrames + 1) << "pen-up to the character on screen";
    EXPECT_EQ(screen.condition().currentAnswer, one.character);
}

} // namespace
} // namespace game::test
