/*
 * Runs the result screen shared by the sub-games: it shows the stage's score and stamp, then leads
 * on to the next stage, a paid continue, the ranking or a practice menu. Initialize fills the
 * members from a take-over object, and resultRecordInit turns them into texts and buttons. What is
 * particular to a game goes through the binding, which is null for a game without one; the
 * handlers test for that. The flags isNextStageEnable and isAllStageCleared choose the way out,
 * and isLeaving, set by LoadScene, shuts the buttons and pause handling once a scene change has
 * begun.
 */
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"

#include "Controllers/KanjiSubGame/Menu/KanjiGameInformationBarController.h"
#include "Commons/Const.h"
#include "Commons/GameStrings.h"
#include "Controllers/Commons/UI/AndroidBackKeyButton.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultTakeOver.h"
#include "Managers/SuspendHandOver.h"
#include "Core/GameObject.h"
#include "Framework/GameLog.h"
#include "Framework/InvalidOperationException.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Resources/AudioManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Routines/Wait.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "Utility/AnalyticsUtility.h"
#include "Utility/NetworkCheckUtility.h"
#include "UI/Image.h"
#include "UI/Text.h"

#include <cmath>

namespace game {

namespace {

using Type = Enums::KanjiGameType;
using SE = SEResourcesManager::SEKey::Type;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }
UserDataManager& User() { return UserDataManager::Instance(); }

void SetText(const engine::Ref<engine::Text>& text, const std::u16string& value)
{
    if (text)
        text->SetText(value);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

// Minutes, seconds in two digits and milliseconds in three, each truncated.
std::u16string PlayTimeText(float seconds)
{
    // 125.5 seconds gives 2 minutes, 125 - 120 = 5 seconds and 0.5 * 1000 = 500 milliseconds,
    // shown as 2分05秒500.
    const int minutes = static_cast<int>(seconds / 60);
    const int wholeSeconds = static_cast<int>(seconds) - 60 * minutes;
    const int milliseconds = static_cast<int>((seconds - std::trunc(seconds)) * 1000);
    return TextFormat::Format(u"{0}分{1:00}秒{2:000}", minutes, wholeSeconds, milliseconds);
}

} // namespace

bool KanjiGameResultController::IsTypeInRange(Type type)
{
    return static_cast<int>(type) >= 0 && static_cast<int>(type) <= static_cast<int>(Type::BushuChoice);
}

void KanjiGameResultController::Initialize()
{
    kanjiGameRecordService = ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>();
    // A take-over committed before this screen opened is used first; one is made here only if
    // there is none. Rows, record and rewards come from the same object, so they belong to one
    // play.
    std::shared_ptr<KanjiGameResultTakeOver> take = KanjiGameResultTakeOver::TakeCommitted();
    if (!take)
        take = KanjiGameResultTakeOver::Make();
    isResume = take->isResume;
    kanjiGameType = take->kanjiGameType;
    if (informationBarController)
        informationBarController->Initialize(kanjiGameType);
    binding = take->binding;
    rows = take->rows;
    resultRecordData = take->record;
    getMileNum = take->getMileNum;
    getCoinNum = take->getCoinNum;
    resultRecordInit();
}

void KanjiGameResultController::resultRecordInit()
{
    allQuestionNum = 0;
    currentStageNo = 0;
    // The range is tested before the binding: a type outside it is an error and throws, while a
    // valid game without a binding gets the not-yet-available view.
    if (!IsTypeInRange(kanjiGameType))
        throw InvalidOperationException("kanjiGameType is not case");
    if (!binding) {
        ShowNotAvailable();
        return;
    }
    stage = binding->Stage();
    SetText(modeTitleText, stage.title);
    allQuestionNum = stage.allQuestionNum;
    currentStageNo = stage.currentStageNo;
    isNextStageEnable = stage.isStageCleared;
    stampIndex = stage.stampIndex;

    // From here a record is required; the binding and its record have to arrive together in the
    // take-over.
    const KanjiGameResultRecordData& record = *resultRecordData;
    SetText(playTimeText, PlayTimeText(record.TotalPlayTime()));
    SetText(correctNumText, TextFormat::Format(u"{0}/{1}", record.QuestionCorrectNum(), allQuestionNum));
    SetText(scoreValueText, TextFormat::Format(u"{0}点", record.ScoreValue()));
    SetText(bonusScoreText, TextFormat::Format(u"{0}点", record.BonusScoreValue()));
    SetText(totalScoreText, TextFormat::Format(u"<b>{0}点</b>", record.TotalScoreValue()));
    SetActive(stampImageObject, false);
    // Reset before SetButtons, which only ever turns it on. SetButtons in turn has to run before
    // the stamp and award methods, which read it.
    isAllStageCleared = false;
    SetButtons();
    SetViewCoinMile();
}

void KanjiGameResultController::ShowNotAvailable()
{
    GameLog::Warning(u"no result binding for kanjiGameType {0}; shown as not yet available", kanjiGameType);
    SetText(modeTitleText, u"<b>" + GameStrings::KanjiGameTypeGameString(kanjiGameType) + u"</b>");
    SetActive(notAvailableObj, true);
    SetActive(stampImageObject, false);
    SetActive(nextButtonObj, false);
    SetActive(continueButtonObj, false);
    SetActive(exitAdInfoObj, false);
    // Exit is the one button left, and without a binding it goes straight to the sub-game menu
    // with nothing saved.
    SetActive(exitButtonObj, true);
    // A negative index makes ShowStamp skip the animation and go directly to its callback.
    stampIndex = -1;
    SetViewCoinMile();
}

// Chooses between three states: run completed (exit only), stage cleared (next button, so stage 7
// offers stage 8) and stage failed (continue, if it can be had). The exit button is on in all of
// them.
void KanjiGameResultController::SetButtons()
{
    const bool adShow = User().IsAdShow();
    SetActive(exitButtonObj, true);
    SetActive(notAvailableObj, false);
    if (isNextStageEnable && KanjiGameResultTakeOver::ClearsTheRun(stage)) {
        isAllStageCleared = true;
        SetActive(nextButtonObj, false);
        SetActive(continueButtonObj, false);
        SetActive(exitAdInfoObj, adShow);
    } else if (isNextStageEnable) {
        SetActive(nextButtonObj, true);
        SetText(nextButtonText, TextFormat::Format(u"ステージ{0}へ", currentStageNo + 1));
        SetActive(nextAdInfoObj, false);
        if (nextAndroidBack)
            nextAndroidBack->SetEnabled(false);
        SetActive(continueButtonObj, false);
        SetActive(exitAdInfoObj, false);
    } else {
        SetActive(nextButtonObj, false);
        // A continue needs stage 2 or later and enough coins for the fee; failing on stage 1
        // leaves only the exit. The ad notice beside the exit appears only when no continue is
        // offered, and not for practice.
        const bool canContinue = currentStageNo >= 2 && User().NfUserData()->coin >= Const::ContinueUseCoin;
        SetActive(continueButtonObj, canContinue);
        SetText(continueUseCoinText, TextFormat::Format(u"{0}", Const::ContinueUseCoin));
        SetActive(exitAdInfoObj, !canContinue && adShow && !stage.isPractice);
    }
}

void KanjiGameResultController::AddMileAndCoinAsStamp()
{
    // The award depends on isAllStageCleared, so SetButtons must have run. Each call adds to the
    // balance again, so it belongs once to a result, and SetViewCoinMile must be called afterwards
    // to show the new totals.
    KanjiGameResultTakeOver::AwardOf(isAllStageCleared, stampIndex, getMileNum, getCoinNum);
    User().AddMile(getMileNum);
    User().AddCoin(getCoinNum);
}

void KanjiGameResultController::SetViewCoinMile()
{
    const auto& user = *User().NfUserData();
    // Shows what was gained, then the balance with grouped thousands: 5 coins gained and 1234 held
    // read 5枚/1,234枚.
    SetText(coinText, TextFormat::Format(u"{0}枚/{1:#,0}枚", getCoinNum, user.coin));
    SetText(mileText, TextFormat::Format(u"{0}mi/{1:#,0}mi", getMileNum, user.mile));
}

void KanjiGameResultController::changeScreenUIDisable(bool isDisable) { SetActive(maskImageView, isDisable); }

void KanjiGameResultController::ShowStamp(std::function<void()> callback)
{
    const int stamps = static_cast<int>(stampSprits.size());
    // A completed run has its own stamp image, so its index may lie beyond the sprites; a negative
    // index means no stamp in either case. The callback still runs, so whatever the caller has
    // waiting on the stamp goes ahead.
    if (stampIndex < 0 || (!isAllStageCleared && stampIndex >= stamps)) {
        changeScreenUIDisable(false);
        if (callback)
            callback();
        return;
    }
    if (stampImage)
        stampImage->SetSprite(isAllStageCleared ? allClearStamp : stampSprits[static_cast<std::size_t>(stampIndex)]);
    ShowStampGrade();
    StartRoutine(StartStampImageVisibleAction(std::move(callback)));
}

void KanjiGameResultController::ShowStampGrade()
{
    if (stampLabels.empty())
        return;
    // The last label is kept for a completed run: of six labels that is index 5. An index beyond
    // the list blanks the text.
    const std::size_t label = isAllStageCleared ? stampLabels.size() - 1 : static_cast<std::size_t>(stampIndex);
    SetText(stampText, label < stampLabels.size() ? stampLabels[label] : u"");
}

engine::Routine KanjiGameResultController::StartStampImageVisibleAction(std::function<void()> callback)
{
    // The mask stays up for the three waits, 0.3 + 0.5 + 0.5 = 1.3 seconds, and comes down before
    // the callback, which may therefore put it up again.
    changeScreenUIDisable(true);
    co_await engine::Wait::Seconds(0.3f);
    SetActive(stampImageObject, true);
    AudioManager::Instance().PlaySE(SE::se_stamp);
    co_await engine::Wait::Seconds(0.5f);
    // A completed run has its own jingle; otherwise indexes 0 to 3 play the success one and 4
    // upwards the normal one.
    if (isAllStageCleared)
        AudioManager::Instance().PlaySE(SE::jingle_perfect);
    else
        AudioManager::Instance().PlaySE(stampIndex >= 4 ? SE::jingle_normal : SE::jingle_success);
    co_await engine::Wait::Seconds(0.5f);
    changeScreenUIDisable(false);
    if (callback)
        callback();
}

void KanjiGameResultController::OnClickNextSceneButton()
{
    if (isLeaving || !binding)
        return;
    // With no next stage to go to, this button leaves the way the exit does, but without the
    // exit's analytics report.
    if (!isNextStageEnable || isAllStageCleared) {
        LeaveToRankingOrPracticeMenu();
        return;
    }
    // Tested before PrepareNextStage, so that a refused tap has not moved the play state on and
    // can be repeated.
    if (!NetworkCheckUtility::CheckNetworkAvailable()) {
        if (NetworkUnavailableHandler)
            NetworkUnavailableHandler(*this);
        return;
    }
    // The binding stores the state for the next scene here, so this has to come before the load
    // begins.
    const Scene gameScene = binding->PrepareNextStage(isRetryStart);
    LoadScene(gameScene, true, Transition::Right);
    // From here a pause resumes the next stage, never this result again.
    const std::shared_ptr<KanjiGameResultBinding> next = binding;
    // LoadScene has set isLeaving, so OnAppPause no longer saves; these callbacks take over. They
    // hold the binding by shared pointer, which keeps it alive after this controller is gone.
    SuspendHandOver::Instance().Commit(
        gameScene, {[next] { next->SaveSuspend(); }, [next] { next->DeleteSuspend(); }, true});
}

void KanjiGameResultController::OnClickContinueButton()
{
    if (isLeaving || !binding)
        return;
    // Network and coins are both tested before anything changes, so a refused tap costs nothing
    // and leaves the failed stage's result in place.
    if (!NetworkCheckUtility::CheckNetworkAvailable()) {
        if (NetworkUnavailableHandler)
            NetworkUnavailableHandler(*this);
        return;
    }
    // The button shows only with enough coins, but the balance may have changed since.
    if (User().NfUserData()->coin < Const::ContinueUseCoin) {
        GameLog::Log(u"コンティニュー: コイン不足 {0}", User().NfUserData()->coin);
        SetActive(continueButtonObj, false);
        return;
    }
    isRetryStart = true;
    // The failed attempt's play time is read from the old record before the record is replaced.
    // LoadContinue swaps the binding's play state, so Record must be asked again afterwards.
    binding->LoadContinue(resultRecordData->TotalPlayTime());
    resultRecordData = binding->Record();
    // Paid only after LoadContinue has returned; if it throws because there is no saved state, no
    // coins are taken.
    User().UseCoin(Const::ContinueUseCoin);
    // Makes OnClickNextSceneButton go on to the game scene; with the failed stage's false it would
    // leave for the ranking. isRetryStart tells PrepareNextStage that this is a replay.
    isNextStageEnable = true;
    OnClickNextSceneButton();
}

void KanjiGameResultController::OnClickExitButton()
{
    if (isLeaving)
        return;
    if (!binding) {
        LoadScene(Scene::KanjiGameTopMenu, true, Transition::Left);
        return;
    }
    LeaveToRankingOrPracticeMenu();
    ReportExit();
}

void KanjiGameResultController::LeaveToRankingOrPracticeMenu()
{
    // The run ends here, so its continue file goes before either way out is taken.
    DeleteContinueData();
    if (stage.isPractice)
        WriteQuestionNormalNextScene(kanjiGameType);
    else
        GoToRanking();
}

void KanjiGameResultController::ReportExit()
{
    const int type = static_cast<int>(kanjiGameType);
    const int scene = static_cast<int>(Scene::KanjiGameResult);
    // Leaving after a cleared stage with more to come is reported as a quit; a failed stage or a
    // completed run is reported as game over, with the time and score.
    if (isNextStageEnable && !isAllStageCleared)
        AnalyticsUtility::ReportLevelQuitForKanjiGame(scene, type, currentStageNo, allQuestionNum, -1);
    else
        AnalyticsUtility::ReportGameOverForKanjiGame(
            scene, type, currentStageNo, resultRecordData->TotalPlayTime(), resultRecordData->TotalScoreValue());
}

void KanjiGameResultController::DeleteContinueData()
{
    if (binding)
        binding->DeleteContinueData();
}

void KanjiGameResultController::GoToRanking()
{
    // Saved before the load starts, so that the ranking scene can list this play.
    gameResultDataSave();
    LoadScene(Scene::KanjiGameRanking, !User().IsAdShow(), Transition::Right);
}

void KanjiGameResultController::WriteQuestionNormalNextScene(Type type)
{
    // Withdraws any interstitial request, since practice returns to a menu and not to the ranking,
    // which takes this flag from the store.
    Memory().Save(Keys::Common::IS_SHOW_AD_INTERSTITIAL, false);
    gameResultDataSave();
    Scene menu;
    switch (type) {
    case Type::AroundJapan: menu = Scene::AroundJapanMenu; break;
    case Type::FourCharacterIdiomWrite: menu = Scene::FourCharacterIdiomWriteMenu; break;
    case Type::ThreeCharacterIdiomWrite: menu = Scene::ThreeCharacterIdiomWriteMenu; break;
    default: return;
    }
    LoadScene(menu, !User().IsAdShow(), Transition::Right);
}

void KanjiGameResultController::LoadScene(Scene scene, bool isAdditive, Transition direction)
{
    // Set before the transition starts, so that a second tap during it cannot start another load
    // or spend coins. Nothing here sets it back.
    isLeaving = true;
    SceneTransitionManager& transitions = SceneTransitionManager::Instance();
    // The exits pass isAdditive as false for users who are shown ads, who get a full load with a
    // black fade; others slide to the next scene.
    if (isAdditive)
        transitions.LoadAsyncAdditive(scene, direction);
    else
        transitions.LoadAsync(scene, SceneTransitionManager::LoadType::Type::Simple, 0.3f, 0.3f,
            SceneTransitionManager::FadeColorType::Type::Black);
}

void KanjiGameResultController::OnAppPause(bool pause)
{
    if (!binding || isLeaving)
        return;
    // Written on pause and deleted on return, so the suspend file outlasts the pause only if the
    // app ends during it. Without a binding there is nothing to save.
    if (pause) {
        GameLog::Log(u"Pause!!! 結果画面の中断データ保存");
        binding->SaveSuspend();
    } else {
        GameLog::Log(u"Resume!!! 結果画面の中断データ削除");
        binding->DeleteSuspend();
    }
}

} // namespace game
