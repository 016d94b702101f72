// The answer timer: ticks against the limit, the three stages with their strict boundaries, resumed
// times (also beyond the limit, as a save file may hold) and limits that are refused.
#include "Controllers/Commons/GameTimerGauge.h"
#include "Core/GameObject.h"
#include "Headless/HeadlessEngine.h"
#include "Scene/SceneManager.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Red and green alone tell the three colours apart: (0,1), (1,1) and (1,0). The stage test
// therefore compares just these two channels.
const engine::Color Full {0, 1, 0, 1};
const engine::Color Half {1, 1, 0, 1};
const engine::Color Quater {1, 0, 0, 1};

// The gauge is a plain object whose slider, fill and text are wired by hand. The engine is
// declared before it and so is destroyed after it.
class GameTimerGaugeTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Boot needs a scene to start in; this one stays empty, and SetUp adds the gauge's objects
        // afterwards.
        engine::SceneManager::RegisterScene("GaugeTest", [](engine::Scene) {});
        headless.Boot("GaugeTest");
        engine::GameObject* root = engine::GameObject::Create("Gauge");
        gauge.answerTimerGaugeSlider = root->AddComponent<engine::Slider>();
        engine::GameObject* fill = engine::GameObject::Create("Fill", root);
        fill->AddComponent<engine::Image>();
        gauge.answerTimerGaugeFillImageObject = fill;
        gauge.answerTimerDisp = engine::GameObject::Create("Seconds", root)->AddComponent<engine::Text>();
        gauge.gaugeColorFull = Full;
        gauge.gaugeColorHalf = Half;
        gauge.gaugeColorQuater = Quater;
        gauge.Initialize();
    }
    // A question of the given limit, timeSpent seconds in, drawn.
    void StartAt(float limit, float timeSpent)
    {
        // The limit is set before the timer is initialised, and the whole of timeSpent goes in as
        // a single tick: StartAt(20, 16) leaves 4 seconds. The update comes last so that it draws
        // the time after that tick.
        gauge.setKanjiGameAnswerLimitTime(limit);
        gauge.answerTimerStartInit();
        gauge.startQuestionAnswerTime();
        gauge.questionAnswerTimerFunc(timeSpent);
        gauge.answerTimeGaugeUpdate();
    }
    engine::Color FillColor() const
    {
        return gauge.answerTimerGaugeFillImageObject->GetComponent<engine::Image>()->color();
    }

    engine::HeadlessEngine headless;
    GameTimerGauge gauge;
};

// The stage counts down the colours: 0 is full, 1 is half and 2 is the last quarter. The shown
// text is the time left, not the time spent, with one decimal.
struct StageCase {
    float limit;
    float timeSpent;
    int stage;
    const char16_t* shown;
};

TEST_F(GameTimerGaugeTest, StageBoundariesAreStrict)
{
    // The boundaries follow the limit. With 20 seconds they lie at 10 and 5 left: 10.1 spent
    // leaves 9.9, which is below 10 and gives stage 1, and 15.1 spent leaves 4.9 and gives stage
    // 2. With 8 seconds they lie at 4 and 2, so 4.5 left is still stage 0 and 1.5 left is stage 2.
    const StageCase cases[] = {
        {20, 0, 0, u"20.0秒"},
        {20, 10, 0, u"10.0秒"}, // exactly half: still full
        {20, 10.1f, 1, u"9.9秒"},
        {20, 15, 1, u"5.0秒"}, // exactly a quarter: still half
        {20, 15.1f, 2, u"4.9秒"},
        {20, 20, 2, u"0.0秒"},
        {8, 3.5f, 0, u"4.5秒"},
        {8, 6.5f, 2, u"1.5秒"},
    };
    for (const StageCase& c : cases) {
        // One gauge serves all the cases, so StartAt also has to undo the case before: the row
        // after {20, 20} goes from stage 2 back to 0.
        StartAt(c.limit, c.timeSpent);
        SCOPED_TRACE(testing::Message() << c.limit << " s limit, " << c.timeSpent << " s spent");
        EXPECT_EQ(gauge.TimerDispNo(), c.stage);
        EXPECT_EQ(gauge.answerTimerDisp->text(), c.shown);
        const engine::Color expected = c.stage == 0 ? Full : (c.stage == 1 ? Half : Quater);
        EXPECT_EQ(FillColor().r, expected.r);
        EXPECT_EQ(FillColor().g, expected.g);
        // The slider holds a share of the limit, not seconds: 9.9 left of 20 is 0.495.
        EXPECT_FLOAT_EQ(gauge.answerTimerGaugeSlider->value(), gauge.AnswerLeftTime() / c.limit);
    }
}

TEST_F(GameTimerGaugeTest, TimeIsOverOnlyAfterTheLimit)
{
    StartAt(2, 0);
    // The ticks add up: 1.5 and 0.5 make exactly 2, with no rounding in float, and time is over
    // only when the sum exceeds the limit. The next 0.25 brings it to 2.25.
    EXPECT_FALSE(gauge.questionAnswerTimerFunc(1.5f));
    EXPECT_FALSE(gauge.questionAnswerTimerFunc(0.5f)) << "landing on the limit";
    EXPECT_EQ(gauge.AnswerLeftTime(), 0);
    EXPECT_TRUE(gauge.questionAnswerTimerFunc(0.25f));
    EXPECT_EQ(gauge.AnswerLeftTime(), 0) << "never below 0";
    EXPECT_EQ(gauge.gaugeDispIntegerTimer(), 0);
}

TEST_F(GameTimerGaugeTest, ResumeRestoresTheTimeAndNeverShowsNegativeTime)
{
    struct ResumeCase {
        float saved;
        float left;
        int stage;
        const char16_t* shown;
    };
    // With a limit of 20, 12 saved leaves 8, which is below half and gives stage 1. For 27.5 the
    // difference would be -7.5; the time left is held at 0, while the time passed keeps its 27.5.
    const ResumeCase cases[] = {{4, 16, 0, u"16.0秒"}, {12, 8, 1, u"8.0秒"}, {20, 0, 2, u"0.0秒"},
        {27.5f, 0, 2, u"0.0秒"}};
    for (const ResumeCase& c : cases) {
        gauge.setKanjiGameAnswerLimitTime(20);
        gauge.answerTimerStartInit();
        // Resuming sets the passed and the remaining time together, without a tick, so the gauge
        // can be drawn straight away.
        gauge.SetQuestionAnswerTimeResume(c.saved);
        gauge.answerTimeGaugeUpdate();
        SCOPED_TRACE(testing::Message() << "saved " << c.saved);
        EXPECT_EQ(gauge.AnswerPassTime(), c.saved);
        EXPECT_EQ(gauge.AnswerLeftTime(), c.left);
        EXPECT_EQ(gauge.TimerDispNo(), c.stage);
        EXPECT_EQ(gauge.answerTimerDisp->text(), c.shown);
        EXPECT_GE(gauge.answerTimerGaugeSlider->value(), 0);
    }
    // This builds on the last case of the loop, which left 27.5 seconds passed of 20.
    EXPECT_TRUE(gauge.questionAnswerTimerFunc(0.1f)) << "a resumed time beyond the limit is over at once";
}

TEST_F(GameTimerGaugeTest, LimitNotAboveZeroIsRefused)
{
    for (float limit : {0.0f, -5.0f}) {
        StartAt(12, 0);
        // The refused value leaves the earlier limit of 12 in force, so a tick of 1 second gives
        // 11 left and a rate of 11/12. A limit of zero would otherwise become the divisor of that
        // rate.
        gauge.setKanjiGameAnswerLimitTime(limit);
        EXPECT_EQ(gauge.AnswerLimitTimer(), 12) << limit;
        gauge.answerTimerStartInit();
        EXPECT_FALSE(gauge.questionAnswerTimerFunc(1));
        gauge.answerTimeGaugeUpdate();
        EXPECT_EQ(gauge.answerTimerDisp->text(), u"11.0秒");
        EXPECT_FLOAT_EQ(gauge.gaugeLengthRate(), 11.0f / 12);
    }
}

TEST_F(GameTimerGaugeTest, RefillWaitsForTheNextTick)
{
    StartAt(20, 16);
    gauge.stopQuestionAnswerTime();
    // The reset clears the passed time alone. The remaining time is worked out in the tick, so it
    // stays at 20 - 16 = 4 until the tick of 1 second makes it 19. The reset does not restart the
    // stopped timer either; that takes the resume call.
    gauge.resetQuestionAnswerTime();
    EXPECT_EQ(gauge.AnswerPassTime(), 0);
    EXPECT_EQ(gauge.AnswerLeftTime(), 4) << "until the next tick";
    EXPECT_FALSE(gauge.IsAnswerTimerStarted());
    gauge.resumeQuestionAnswerTime();
    gauge.questionAnswerTimerFunc(1);
    gauge.answerTimeGaugeUpdate();
    EXPECT_EQ(gauge.AnswerLeftTime(), 19);
    EXPECT_EQ(gauge.TimerDispNo(), 0);
}

TEST_F(GameTimerGaugeTest, WithoutSliderOrFillTheStageStays)
{
    StartAt(20, 16);
    ASSERT_EQ(gauge.TimerDispNo(), 2);
    gauge.answerTimerGaugeSlider = nullptr;
    gauge.resetQuestionAnswerTime();
    // A tick of 0 seconds recalculates the remaining time as the full 20, which would be stage 0.
    // The stage is still 2 because the update sets it together with the slider and the fill
    // colour.
    gauge.questionAnswerTimerFunc(0);
    gauge.answerTimeGaugeUpdate();
    EXPECT_EQ(gauge.TimerDispNo(), 2) << "the bonus stage keeps its last value";

    // The second gauge has a slider and a text but no fill image. 18 of 20 seconds leave 2, which
    // would be stage 2, yet the stage stays at its initial 0 while the text is written as usual.
    GameTimerGauge bare;
    bare.Initialize();
    bare.answerTimerDisp = gauge.answerTimerDisp;
    bare.answerTimerGaugeSlider = engine::GameObject::Create("Bare")->AddComponent<engine::Slider>();
    bare.setKanjiGameAnswerLimitTime(20);
    bare.answerTimerStartInit();
    bare.questionAnswerTimerFunc(18);
    bare.answerTimeGaugeUpdate();
    EXPECT_EQ(bare.TimerDispNo(), 0) << "no fill image: no colour, no stage";
    EXPECT_EQ(bare.answerTimerDisp->text(), u"2.0秒");
}

} // namespace
} // namespace game
