/*
 * Runs a GameTimerGauge that the caller owns and keeps no state of its own. The time used lives
 * both in the gauge and in the caller's passTime: Restart puts it into the gauge, Tick copies it
 * back each frame, and Refill sets both to zero. Refill and the refill button rest on the same
 * coin test.
 */
#include "Controllers/KanjiSubGame/Common/ChoiceAnswerTimer.h"

#include "Audio/AudioPlayer.h"
#include "Audio/SoundLibrary.h"
#include "Commons/Const.h"
#include "Data/PreferenceData.h"
#include "Entities/User/UserData2.h"
#include "Framework/TextFormat.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Time/Time.h"
#include "UI/Button.h"
#include "UI/Text.h"

namespace game {

void ChoiceAnswerTimer::Restart(GameTimerGauge& gauge, float limit, float passTime)
{
    gauge.setKanjiGameAnswerLimitTime(limit);
    gauge.answerTimerStartInit();
    // The time used goes in after the gauge's start, and the redraw comes last so that it shows
    // this time.
    gauge.SetQuestionAnswerTimeResume(passTime);
    gauge.answerTimeGaugeUpdate();
}

void ChoiceAnswerTimer::StartOrStop(GameTimerGauge& gauge, bool isStart)
{
    if (isStart)
        gauge.resumeQuestionAnswerTime();
    else
        gauge.stopQuestionAnswerTime();
}

bool ChoiceAnswerTimer::Tick(GameTimerGauge& gauge, float& passTime)
{
    const bool over = gauge.questionAnswerTimerFunc(engine::Time::deltaTime());
    // Read after the step, so passTime includes this frame, also on the one that returns true.
    passTime = gauge.AnswerPassTime();
    gauge.answerTimeGaugeUpdate();
    return over;
}

bool ChoiceAnswerTimer::Refill(GameTimerGauge& gauge, float& passTime, bool questionOpen)
{
    // Tested before anything changes: a refused refill leaves the gauge, passTime and the coins as
    // they were.
    if (!questionOpen || !CanSpendRefill())
        return false;
    gauge.resetQuestionAnswerTime();
    gauge.SetQuestionAnswerTimeResume(0);
    passTime = 0;
    UserDataManager::Instance().UseCoin(Const::TimerStopUseCoin);
    gauge.answerTimeGaugeUpdate();
    return true;
}

void ChoiceAnswerTimer::RefreshRefillButton(engine::Button* button, engine::Text* coinText, bool questionOpen)
{
    // The same two conditions as in Refill, so an enabled button matches a refill that would be
    // accepted.
    const bool usable = CanSpendRefill() && questionOpen;
    if (button)
        button->SetInteractable(usable);
    if (coinText)
        coinText->SetText(TextFormat::Format(usable ? u"{0}" : u"<color=red>{0}</color>", Const::TimerStopUseCoin));
}

bool ChoiceAnswerTimer::CanSpendRefill()
{
    const auto user = UserDataManager::Instance().UserData();
    return user && user->Coin() >= Const::TimerStopUseCoin;
}

void ChoiceAnswerTimer::PlaySound(const std::string& name)
{
    if (PreferenceData::Se())
        engine::AudioPlayer::Shared().Play(engine::SoundLibrary::Shared().Load("Sounds/SE/" + name), 1.0f);
}

} // namespace game
