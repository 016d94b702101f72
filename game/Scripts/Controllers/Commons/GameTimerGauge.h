#pragma once
// The answer timer of a timed screen: time spent on the question against a limit, drawn as a shrinking
// gauge with a seconds text and coloured in three stages (0 full, 1 below half, 2 below a quarter of the
// limit). A plain value the owning screen embeds and ticks every frame while it is started.
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Math/Color.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"

namespace game {

class GameTimerGauge {
public:
    float answerLimitTimer = 30;
    float answerHalfLimitTime = 20;
    float answerQuaterLimitTime = 10;
    engine::Ref<engine::GameObject> answerTimerGaugeFillImageObject;
    engine::Ref<engine::Slider> answerTimerGaugeSlider;
    engine::Ref<engine::Text> answerTimerDisp;
    engine::Color gaugeColorFull;
    engine::Color gaugeColorHalf;
    engine::Color gaugeColorQuater;

    int TimerDispNo() const { return timerDispNo; }
    float AnswerLimitTimer() const { return answerLimitTimer; }
    float AnswerPassTime() const { return answerPassTime; }
    float AnswerLeftTime() const { return answerLeftTime; }
    bool IsAnswerTimerStarted() const { return isAnswerTimerStarted; }
    void SetIsAnswerTimerStarted(bool value) { isAnswerTimerStarted = value; }

    void Initialize();
    // Sets the limit and the two stage thresholds (half and a quarter of it). A limit that is not above
    // zero is refused with a log line and the gauge keeps its limit.
    void setKanjiGameAnswerLimitTime(float limitTime);
    void answerTimerStartInit();
    void startQuestionAnswerTime() { isAnswerTimerStarted = true; }
    void stopQuestionAnswerTime() { isAnswerTimerStarted = false; }
    void resumeQuestionAnswerTime() { isAnswerTimerStarted = true; }
    // The paid refill: the left time follows at the next tick.
    void resetQuestionAnswerTime() { answerPassTime = 0; }
    // Restores a saved question's time (from a save file: the left time never goes below 0).
    void SetQuestionAnswerTimeResume(float time);
    // One frame of deltaTime; true once the time spent is beyond the limit.
    bool questionAnswerTimerFunc(float deltaTime);
    void answerTimeGaugeUpdate();
    float gaugeLengthRate() const { return answerLeftTime / answerLimitTimer; }
    float gaugeDispFloatTimer() const { return answerLimitTimer * gaugeLengthRate(); }
    int gaugeDispIntegerTimer() const { return static_cast<int>(gaugeDispFloatTimer()); }

private:
    engine::Ref<engine::Image> answerTimerGaugeFillImage;
    float answerPassTime = 0;
    float answerLeftTime = 0;
    bool isAnswerTimerStarted = false;
    int timerDispNo = 0;
};

} // namespace game
