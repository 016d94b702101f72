#include "Controllers/KanjiSubGame/BushuKanjiWrite/BushuNameWriteQuestionViewController.h"

#include "Audio/AudioPlayer.h"
#include "Audio/SoundLibrary.h"
#include "Commons/Const.h"
#include "Controllers/Commons/UI/Popup/FreeHandSettingPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"
#include "Data/PreferenceData.h"
#include "Entities/User/UserData2.h"
#include "Framework/GameLog.h"
#include "Text/TextElements.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/GameManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Services/KanjiSubGame/BushuKanjiWriteQuestionTransactionService.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/LineColorController.h"
#include "Views/Theme/Theme.h"

namespace game {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Phase = BushuKanjiWriteQuestionAnswerPhase;

int Coins()
{
    const auto user = UserDataManager::Instance().UserData();
    return user ? user->Coin() : 0;
}
} // namespace

void BushuNameWriteQuestionViewController::Initialize()
{
    questionDataManager = std::make_unique<BushuKanjiWriteModeDataManager>();
    questionDataManager->LoadQuestion();
    questionDataManager->LoadQuestionConditionData();
    questionCondition = questionDataManager->GetBushuKanjiWriteConditionClass();
    const bool isResume = questionCondition->IsGameResumeMode();
    questionCondition->SetIsGameResumeMode(false);
    (void)ApplicationMemoryStorageManager::Instance().PopLoad<bool>(Keys::Common::IS_RESUME);
    bushuKanjiWriteTransactionService =
        ApplicationComponentManager::Instance().Get<BushuKanjiWriteQuestionTransactionService>();
    if (watchAnswerButton)
        watchAnswerButton->gameObject().SetActive(true);
    GameManager::Instance().LoadFontAllKanji();
    for (const auto& cell : answerTextList)
        if (cell)
            cell->SetActive(false);
    if (rightAnswerView)
        rightAnswerView->SetActive(false);
    if (lineColor)
        lineColor->Initialize();
    if (freeHand) {
        freeHand->SetLineColor(PreferenceData::LineColor());
        freeHand->SetLineWidth(PreferenceData::LineWidth());
        freeHand->SetRecognize(PreferenceData::RecognizeAuto());
    }
    inputLock.AttachPad(freeHand.get());
    if (!isResume) {
        bushuKanjiWriteTransactionService->DeleteRetryCondition();
        bushuKanjiWriteTransactionService->SaveRetryCondition(questionCondition, Scene::BushuNameWriteQuestion);
    }
    ResumePastJudgement::Resume(isResume && IsCurrentQuestionJudged(), inputLock,
        {.reopenQuestion = [this, isResume] { 
                setNextQuestion(true, isResume);
                ShowQuestion();
            },
            .finishQuestion = {}, // scored when it was judged
            .nextQuestion = [this] { NextQuestion(); }});
}

void BushuNameWriteQuestionViewController::EndLoadingFunc()
{
    if (!freeHand)
        return;
    freeHand->initializeNative(FreeHand::RecgMode::Kanji);
    freeHand->SetRecgSurrogateEnabled(true);
    freeHand->StrokeEndEvents().Clear();
    freeHand->StrokeEndEvents().Add(
        *this, inputLock.WhileOpen([this](const std::u16string& values) { OnStrokeEndFreeHand(values); }));
    freeHand->ClearEvents().Clear();
    freeHand->ClearEvents().Add(*this, inputLock.WhileOpen([this] { FreeHandClearEventHandler(); }));
}

void BushuNameWriteQuestionViewController::BushuNameWriteQuestionFirstStarted() { PlaySE("se_toujyou"); }

std::u16string BushuNameWriteQuestionViewController::QuestionLine(const std::u16string& bushuName)
{
    const std::size_t bar = bushuName.find(u'_');
    if (bar == std::u16string::npos)
        return bushuName;
    return u"部首が（" + bushuName.substr(0, bar) + u"）" + bushuName.substr(bar + 1);
}

// ---- question set-up and display

void BushuNameWriteQuestionViewController::setNextQuestion(bool isFirst, bool isResume)
{
    Condition& condition = *questionCondition;
    if (!isResume) {
        questionDataManager->SetNewQuestionData();
        condition.QuestionAnswerInputListInit();
    }
    condition.SetAnswerPhase(Phase::enQuestionAnswerWait);
    if (const auto entry = condition.GetBushuKanjiWriteQuestionResultData(condition.CurrentQuestionNo())) {
        entry->questionDataIndex = condition.QuestionDataNumber();
        entry->SetAnswerInfoList(condition.questionAnswerInfoListData());
        entry->questionString = condition.QuestionString();
    }
    InitializeHintButton();
    if (!isFirst)
        PlaySE("se_toujyou");
    condition.StartWriteQuestionAnswerTime();
    isQuestionPassEnabled = true;
    if (contentMaskView)
        contentMaskView->SetActive(false);
    inputLock.Open();
}

void BushuNameWriteQuestionViewController::ShowQuestion()
{
    if (questionText)
        questionText->SetText(QuestionLine(questionCondition->QuestionString()));
    UpdateQuestionAnswerKanjiDisp();
    SetTitle();
    SetAnswerButtonText();
}

void BushuNameWriteQuestionViewController::UpdateQuestionAnswerKanjiDisp()
{
    const auto& cells = questionCondition->questionAnswerInfoListData();
    for (std::size_t i = 0; i < answerTextScripts.size(); ++i) {
        const bool shown = static_cast<int>(i) < cells.Count();
        if (i < answerTextList.size() && answerTextList[i])
            answerTextList[i]->SetActive(shown);
        if (!answerTextScripts[i])
            continue;
        answerTextScripts[i]->changeUnderLineVisible(false);
        if (shown)
            answerTextScripts[i]->updateAnswerDispText(cells[static_cast<int>(i)]->InfoString());
    }
    const auto position = static_cast<std::size_t>(questionCondition->AnswerPosition());
    if (position < answerTextScripts.size() && answerTextScripts[position])
        answerTextScripts[position]->changeUnderLineVisible(true);
}

void BushuNameWriteQuestionViewController::SetTitle()
{
    if (titleText)
        titleText->SetText(GameName + TextFormat::Format(u"{0}-{1}", questionCondition->CurrentStageNo() + 1,
                                          questionCondition->CurrentQuestionNo() + 1));
}

void BushuNameWriteQuestionViewController::SetAnswerButtonText()
{
    if (watchAnswerButtonText)
        watchAnswerButtonText->SetText(
            questionCondition->AnswerPhase() == Phase::enQuestionAnswerDisp ? u"パス" : u"答え");
}

void BushuNameWriteQuestionViewController::InitializeHintButton()
{
    if (hintButtonObject)
        hintButtonObject->SetActive(true);
    const bool affordable = Coins() >= Const::HintUseCoin;
    SetHintButton(affordable, !affordable);
}

void BushuNameWriteQuestionViewController::SetHintButton(bool interactable, bool isShort)
{
    if (hintButton)
        hintButton->SetInteractable(interactable);
    if (hintCoinText) {
        hintCoinText->SetText(TextFormat::Format(u"{0}", Const::HintUseCoin));
        hintCoinText->SetColor(isShort ? Theme::Vermilion : Theme::Ink);
    }
}

// ---- input

void BushuNameWriteQuestionViewController::OnStrokeEndFreeHand(const std::u16string& values)
{
    if (inputLock.IsDecided() || !questionCondition)
        return;
    if (values.empty() && (!freeHand || freeHand->StrokeCount() == 0))
        return;
    std::vector<std::u16string> examined;
    for (const std::u16string_view element : engine::TextElements::Split(values)) {
        const std::u16string candidate(element);
        if (questionCondition->IsExistQuestionAnswerKanjiList(candidate))
            continue;
        examined.push_back(candidate);
        if (questionCondition->IsContainCorrectKanjiList(candidate)) {
            AcceptKanji(candidate);
            return;
        }
        if (examined.size() >= 2)
            break;
    }
    std::u16string shown = ForDisplay(examined.empty() ? u"？" : examined.front());
    questionCondition->SetAnswerInfoData(questionCondition->AnswerPosition(), shown.empty() ? u"？" : shown, false);
    UpdateQuestionAnswerKanjiDisp();
}

void BushuNameWriteQuestionViewController::AcceptKanji(const std::u16string& kanji)
{
    Condition& condition = *questionCondition;
    condition.AddQuestionAnswerInputList(kanji);
    const std::u16string shown = ForDisplay(kanji);
    condition.SetAnswerInfoData(condition.AnswerPosition(), shown.empty() ? kanji : shown, true);
    if (condition.AnswerPhase() == Phase::enQuestionAnswerDisp)
        condition.SetQuestionAnswerDisp();
    const bool hasNext = condition.IsNextAnswerPosition();
    if (hasNext)
        PlaySE("se_seikai");
    UpdateQuestionAnswerKanjiDisp();
    if (freeHand)
        freeHand->Clear();
    if (!hasNext)
        EvaluateQuestion();
}

void BushuNameWriteQuestionViewController::FreeHandClearEventHandler()
{
    if (inputLock.IsDecided())
        return;
    questionCondition->ClearCurrentAnswerPosition();
    UpdateQuestionAnswerKanjiDisp();
}

void BushuNameWriteQuestionViewController::OnClickAnswerButton()
{
    if (inputLock.IsDecided())
        return;
    if (questionCondition->AnswerPhase() == Phase::enQuestionAnswerWait) {
        questionCondition->SetQuestionAnswerDisp();
        UpdateQuestionAnswerKanjiDisp();
        questionCondition->SetAnswerPhase(Phase::enQuestionAnswerDisp);
        SetAnswerButtonText();
        if (freeHand)
            freeHand->Clear();
    } else if (isQuestionPassEnabled) {
        isQuestionPassEnabled = false;
        EvaluateQuestion();
    }
}

void BushuNameWriteQuestionViewController::OnClickHintButton()
{
    if (inputLock.IsDecided())
        return;
    if (Coins() < Const::HintUseCoin) {
        SetHintButton(false, true);
        return;
    }
    Condition& condition = *questionCondition;
    if (!condition.SetQuestionHintDisp())
        return; // every accepted kanji is used: nothing to give, nothing spent
    const bool hasNext = condition.IsNextAnswerPosition();
    if (hasNext)
        PlaySE("se_pass");
    UpdateQuestionAnswerKanjiDisp();
    if (freeHand)
        freeHand->Clear();
    if (!hasNext) {
        EvaluateQuestion();
        SetHintButton(false, false);
    }
    UserDataManager::Instance().UseCoin(Const::HintUseCoin);
    if (Coins() < Const::HintUseCoin)
        SetHintButton(false, true);
}

void BushuNameWriteQuestionViewController::OnClickLineColorButton()
{
    auto* popup = OverlayUIManager::Instance().F().Popup().Open<FreeHandSettingPopupWindow>(
        freeHandPopupTemplate, OverlayPopupContainer::NormalLayer);
    handWriteSettingPopup = popup;
    if (!popup)
        return;
    popup->OnOkEvent.Add(*this, [this] {
        CloseHandWriteSettingPopupWindow();
        if (lineColor)
            lineColor->SetLineColorValue(PreferenceData::LineColorValue());
        if (!freeHand)
            return;
        freeHand->SetLineColor(PreferenceData::LineColor());
        freeHand->SetLineWidth(PreferenceData::LineWidth());
        freeHand->SetRecognize(PreferenceData::RecognizeAuto());
        if (PreferenceData::RecognizeAuto() && freeHand->StrokeCount() > 0)
            freeHand->ExecuteRecognize();
    });
}

std::u16string BushuNameWriteQuestionViewController::ForDisplay(const std::u16string& recognised)
{
    return GameManager::Instance().ConvertSurrogateAndFilter(recognised, u"");
}

void BushuNameWriteQuestionViewController::PlaySE(const std::string& name)
{
    if (!PreferenceData::Se())
        return;
    engine::AudioPlayer::Shared().Play(engine::SoundLibrary::Shared().Load("Sounds/SE/" + name), 1.0f);
}

} // namespace game
