/*
 * Draws a row of different kanji into the cells and the condition, then runs the answer timer over
 * it. Initialize must come before SettingQuestion, and Update does nothing until the timer has
 * been started. The time limit and both buttons meet in GoToNextScene, which leaves the condition
 * in the memory storage for the next screen to pick up.
 */
#include "Controllers/DictationQuestion/RememberFirstViewController.h"

#include "Controllers/DictationQuestion/RememberFirstViewQuestionCellController.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Managers/Resources/AudioManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/DictationQuestion/RememberQuestionData.h"
#include "Time/Time.h"
#include "Utility/AnalyticsUtility.h"
#include "Utility/AppUtility.h"

namespace game {

void RememberFirstViewController::Initialize(std::shared_ptr<DictationQuestionCondition> playState)
{
    condition = std::move(playState);
    answerTimerScript.Initialize();
    questionPassTime = 0;
}

void RememberFirstViewController::SettingQuestion()
{
    // Both lists are cleared together because entry i of one is the pool position of entry i of
    // the other. The index list is also what the draw leaves out, so old entries would block kanji
    // from the new row.
    condition->rememberKanjiIndexList.Clear();
    condition->rememberKanjiList.Clear();
    const int poolSize = static_cast<int>(RememberQuestionData::Kanji.size());
    for (auto& cell : cells) {
        const int index = AppUtility::RandRangeAppointOmit(0, poolSize, condition->rememberKanjiIndexList, true);
        // This takes one UTF-16 unit, so a pool kanji has to fit in a single unit.
        const std::u16string kanji = RememberQuestionData::Kanji.substr(static_cast<std::size_t>(index), 1);
        cell->SetText(kanji);
        condition->rememberKanjiIndexList.Add(index);
        condition->rememberKanjiList.Add(kanji);
    }
    answerTimerScript.setKanjiGameAnswerLimitTime(timeLimit);
    answerTimerScript.answerTimerStartInit();
    answerTimerScript.answerTimeGaugeUpdate();
}

void RememberFirstViewController::Update()
{
    if (!answerTimerScript.IsAnswerTimerStarted())
        return;
    const float delta = engine::Time::deltaTime();
    // Time is added after the check above, so waiting before the start is not part of it.
    questionPassTime += delta;
    if (answerTimerScript.questionAnswerTimerFunc(delta)) {
        GameLog::Log(u"制限時間終了");
        AudioManager::Instance().PlaySE(SEResourcesManager::SEKey::Type::se_pass);
        answerTimerScript.stopQuestionAnswerTime();
        GoToNextScene();
    }
    answerTimerScript.answerTimeGaugeUpdate();
}

void RememberFirstViewController::GameTimerStartOrStop(bool isStart)
{
    if (isStart)
        answerTimerScript.resumeQuestionAnswerTime();
    else
        answerTimerScript.stopQuestionAnswerTime();
}

void RememberFirstViewController::GoToNextScene()
{
    if (hasMovedOn)
        return;
    // The flag is set before the hand-over, so a press in the same moment as the time limit cannot
    // load the scene twice.
    hasMovedOn = true;
    answerTimerScript.stopQuestionAnswerTime();
    ApplicationMemoryStorageManager::Instance().Save(Keys::Question::DICTATION_QUESTION_CONDITION, condition);
    SceneTransitionManager::Instance().LoadAsyncAdditive(SceneTransitionManager::Scenes::Type::WriteQuestion,
        SceneTransitionManager::TransitionType::Type::Right);
    AnalyticsUtility::ReportTutorialStep(0);
}

} // namespace game
