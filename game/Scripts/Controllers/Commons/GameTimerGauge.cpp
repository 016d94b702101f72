/*
 * Counts the time used for an answer and shows what is left on a slider, a text and a coloured
 * fill image. answerTimerStartInit rewinds to the stored limit, questionAnswerTimerFunc advances
 * by deltaTime, and answerTimeGaugeUpdate draws the result. A new limit must be set before the
 * rewind, which copies it into the time left.
 */
#include "Controllers/Commons/GameTimerGauge.h"

#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"

#include <algorithm>

namespace game {

void GameTimerGauge::Initialize()
{
    answerTimerGaugeFillImage =
        answerTimerGaugeFillImageObject ? answerTimerGaugeFillImageObject->GetComponent<engine::Image>() : nullptr;
    if (!answerTimerGaugeFillImage)
        GameLog::Log(u"!!!!!! Warning answerTimerGaugeFillImage is NULL. !!!!!!");
}

void GameTimerGauge::setKanjiGameAnswerLimitTime(float limitTime)
{
    // Written as a negation so that NaN is refused along with 0 and negative limits.
    if (!(limitTime > 0)) {
        GameLog::Log(u"[GameTimerGauge] refused the answer limit {0}; keeping {1}", limitTime, answerLimitTimer);
        return;
    }
    answerLimitTimer = limitTime;
    answerHalfLimitTime = limitTime * 0.5f;
    answerQuaterLimitTime = limitTime * 0.25f;
}

void GameTimerGauge::answerTimerStartInit()
{
    answerPassTime = 0;
    answerLeftTime = answerLimitTimer;
    isAnswerTimerStarted = false;
    timerDispNo = 0;
}

// time is the time already used: with a limit of 20, 5 leaves 15 and 25 leaves 0.
void GameTimerGauge::SetQuestionAnswerTimeResume(float time)
{
    answerPassTime = time;
    answerLeftTime = std::max(0.0f, answerLimitTimer - time);
}

bool GameTimerGauge::questionAnswerTimerFunc(float deltaTime)
{
    answerPassTime += deltaTime;
    const float left = answerLimitTimer - answerPassTime;
    answerLeftTime = std::max(0.0f, left);
    // Exactly reaching the limit is not yet over: the time left is 0, but only going past it
    // returns true.
    return left < 0;
}

void GameTimerGauge::answerTimeGaugeUpdate()
{
    if (!answerTimerGaugeSlider)
        return;
    answerTimerGaugeSlider->SetValue(gaugeLengthRate());
    const float shown = gaugeDispFloatTimer();
    if (answerTimerDisp)
        answerTimerDisp->SetText(TextFormat::Format(u"{0:F1}秒", shown));
    if (!answerTimerGaugeFillImage)
        return;
    // The smaller bound is tested first because a value under a quarter is also under half. With a
    // limit of 20, 10.0 keeps the full colour, 9.9 gives the half colour and 4.9 the quarter one.
    if (shown < answerQuaterLimitTime) {
        answerTimerGaugeFillImage->SetColor(gaugeColorQuater);
        timerDispNo = 2;
    } else if (shown < answerHalfLimitTime) {
        answerTimerGaugeFillImage->SetColor(gaugeColorHalf);
        timerDispNo = 1;
    } else {
        answerTimerGaugeFillImage->SetColor(gaugeColorFull);
        timerDispNo = 0;
    }
}

} // namespace game
