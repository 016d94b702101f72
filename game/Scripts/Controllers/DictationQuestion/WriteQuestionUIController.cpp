/*
 * Runs a dictation test from question to question: loading a level's list, choosing and showing a
 * question, moving on, and leaving or suspending. Nearly all progress lives in the shared play
 * state, condition, which is what gets saved, resumed and handed to the next scene; mode and the
 * loaded lists are kept beside it and must be brought in line whenever it changes. A normal test
 * goes through LoadQuestion, SettingQuestion and NextSettingQuestion until GoToResult. Review
 * tests take mode, level and index from an entry of the review list instead, and then share the
 * same display code.
 */
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"

#include "Audio/AudioPlayer.h"
#include "Audio/SoundLibrary.h"
#include "Commons/Const.h"
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/FreeHandSettingPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/DictationQuestion/PlayStateHandOver.h"
#include "Data/PreferenceData.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/GameRandom.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/GameManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/UserReviewDictationQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Routines/Wait.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Utility/StringUtility.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/LineColorController.h"
#include "Views/UnderLineController.h"
#include "Views/ruby_text.h"
#include "Views/Theme/Theme.h"

namespace game {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Transition = SceneTransitionManager::TransitionType::Type;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }

// The read and the write halves of the dictation screen draw on two paper tones.
constexpr engine::Color WriteBackground = Theme::Paper;
constexpr engine::Color ReadBackground {238 / 255.f, 242 / 255.f, 236 / 255.f, 1};
} // namespace

// A play state of its own to begin with, so condition is not null for a new test; the scene
// controller replaces it when the previous scene handed one over.
void WriteQuestionUIController::Awake() { condition = std::make_shared<DictationQuestionCondition>(); }

// ---- set-up

void WriteQuestionUIController::Initialize(Enums::Category category, Mode value)
{
    // Writes into the current play state, so a handed-over one must be set before this call.
    condition->category = category;
    mode = value;
    // The recogniser follows the mode: kanji while writing, hiragana while giving readings. Hence
    // mode is assigned first.
    if (freeHand) {
        freeHand->initializeNative(IsWriteMode() ? FreeHand::RecgMode::KakitoriKanji : FreeHand::RecgMode::Hiragana);
        freeHand->SetRecgSurrogateEnabled(true);
    }
    Initialize();
}

void WriteQuestionUIController::Initialize()
{
    // Both services are fetched here; loading questions, review data and suspending all depend on
    // them.
    transactionService = ApplicationComponentManager::Instance().Get<DictationQuestionTransactionService>();
    rwQuestionService = ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    // A check shows the solution anyway, so it offers no button for watching the answer.
    if (watchAnswerButton)
        watchAnswerButton->gameObject().SetActive(!IsCheckMode());
    InitializeHintButton();
    if (addPointText)
        addPointText->gameObject().SetActive(false);
    if (lineColor)
        lineColor->Initialize();
    GameManager::Instance().LoadFontAllKanji();
    if (freeHand) {
        // The events are cleared before the handlers are added, so a repeated initialisation does
        // not handle each stroke twice.
        freeHand->StrokeEndEvents().Clear();
        freeHand->StrokeEndEvents().Add(*this, [this](const std::u16string& values) { OnStrokeEndFreeHand(values); });
        freeHand->ClearEvents().Clear();
        freeHand->ClearEvents().Add(*this, [this] { FreeHandClearEventHandler(); });
    }
    ShowRecognizerState();
}

void WriteQuestionUIController::ShowRecognizerState()
{
    // Without a pad there is no recogniser to miss, so the notice stays hidden.
    const bool available = !freeHand || freeHand->IsRecognizerAvailable();
    if (recognizerUnavailableView)
        recognizerUnavailableView->SetActive(!available);
}

void WriteQuestionUIController::InitializeStartTime() { condition->InitializeStartTime(); }

// Changes mode and recogniser together. Code that assigns mode directly has to call this
// afterwards, as SettingReviewQuestion does, or the pad would go on recognising the other script.
void WriteQuestionUIController::SetMode(Mode value)
{
    mode = value;
    if (freeHand)
        freeHand->SetRecgMode(IsWriteMode() ? FreeHand::RecgMode::KakitoriKanji : FreeHand::RecgMode::Hiragana);
}

Enums::DictationQuestionMode WriteQuestionUIController::GetDictationQuestionMode() const
{
    return IsWriteMode() ? Enums::DictationQuestionMode::Write : Enums::DictationQuestionMode::Read;
}

bool WriteQuestionUIController::IsReviewCategory() const
{
    return condition->category == Enums::Category::ReviewReadQuestion ||
        condition->category == Enums::Category::ReviewWriteQuestion;
}

// ---- play-state properties

WriteQuestionUIController::State WriteQuestionUIController::currenState() const { return condition->currenState; }
// The accessors in this group forward to the play state, so the state, sentence, answer and
// position are saved with it on suspend and change as a whole when ResumeCondition swaps it.
void WriteQuestionUIController::SetCurrenState(State value) { condition->currenState = value; }
std::u16string WriteQuestionUIController::currentSentence() const { return condition->currentSentence; }
void WriteQuestionUIController::SetCurrentSentence(std::u16string value) { condition->currentSentence = std::move(value); }
std::u16string WriteQuestionUIController::currentAnswer() const { return condition->currentAnswer; }
void WriteQuestionUIController::SetCurrentAnswer(std::u16string value) { condition->currentAnswer = std::move(value); }
int WriteQuestionUIController::currentAnswerIndex() const { return condition->currentAnswerIndex; }
void WriteQuestionUIController::SetCurrentAnswerIndex(int value) { condition->currentAnswerIndex = value; }
bool WriteQuestionUIController::currentUseHint() const { return condition->currentUseHint; }
void WriteQuestionUIController::SetCurrentUseHint(bool value) { condition->currentUseHint = value; }

// Returned by reference: changes made through it go straight into the play state.
List<std::shared_ptr<WriteQuestionAnswer>>& WriteQuestionUIController::writeQuestionAnswers()
{
    return condition->writeQuestionAnswers;
}

List<std::shared_ptr<ReadQuestionAnswer>>& WriteQuestionUIController::readQuestionAnswers()
{
    return condition->readQuestionAnswers;
}

// ---- questions

void WriteQuestionUIController::LoadQuestion()
{
    // Uses the play state's level, so the level has to be final before the call. The check modes
    // load nothing, as their question is handed in directly.
    if (mode == Mode::KanjiReadQuestion)
        readQuestionList = transactionService->LoadReadQuestion(condition->currentLevel);
    else if (mode == Mode::KanjiWriteQuestion)
        writeQuestionList = transactionService->LoadWriteQuestion(condition->currentLevel);
}

void WriteQuestionUIController::SettingQuestion()
{
    // The index is drawn first, then the question is shown and started. Title and instruction page
    // read the play state's counts and mode, so they must come after StartQuestion.
    SettingQuestionIndex();
    SettingQuestion(condition->currentIndex);
    condition->StartQuestion(GetDictationQuestionMode());
    SetTitle();
    SetBg();
    InitializeHintButton();
    OpenWriteHalfHowToPage();
    PlaySEQuestionStart();
}

// The total test's write half has its own page, opened at its first question on the first visit.
void WriteQuestionUIController::OpenWriteHalfHowToPage()
{
    if (!sceneOperatingInstructionController || condition->category != Enums::Category::TotalQuestion ||
        condition->currentMode != Enums::DictationQuestionMode::Write)
        return;
    sceneOperatingInstructionController->InitializeIndex(2);
    if (condition->writeQuestioningCount == 1)
        sceneOperatingInstructionController->InitilizeOpen();
}

void WriteQuestionUIController::SettingQuestionIndex()
{
    int n = 0;
    if (mode == Mode::KanjiReadQuestion)
        n = readQuestionList.Count();
    else if (mode == Mode::KanjiWriteQuestion)
        n = writeQuestionList.Count();
    // An empty list gives index 0, which SettingQuestion then refuses as out of range instead of
    // reading past the end.
    if (n <= 0) {
        GameLog::Warning(u"[WriteQuestionUIController] no question at level {0}", condition->currentLevel);
        condition->currentIndex = 0;
        return;
    }
    // The number of draws is limited, because a level whose sets were all asked would otherwise
    // keep the loop running forever.
    for (int attempt = 0; attempt < QuestionDrawLimit; ++attempt) {
        // IsDupricateQuestion judges the index held in the play state, so each candidate is
        // written there before it is tested. With true it compares whole sets, with false the
        // single question.
        condition->currentIndex = GameRandom::Range(0, n);
        if (!condition->IsDupricateQuestion(true))
            return;
    }
    // Every set of this level was asked: take the first question not asked yet, else any.
    GameLog::Warning(u"[WriteQuestionUIController] every set of level {0} was asked; {1} questions",
        condition->currentLevel, n);
    for (int index = 0; index < n; ++index) {
        condition->currentIndex = index;
        if (!condition->IsDupricateQuestion(false))
            return;
    }
    // Every question of the level was asked, so a repeat is accepted.
    condition->currentIndex = GameRandom::Range(0, n);
}

// Returns false for an index outside the list of the current mode and then leaves the shown
// question, answer and state untouched.
bool WriteQuestionUIController::SettingQuestion(int index)
{
    if (IsWriteMode()) {
        if (index < 0 || index >= writeQuestionList.Count())
            return false;
        SettingQuestion(writeQuestionList[index]);
        return true;
    }
    if (index < 0 || index >= readQuestionList.Count())
        return false;
    SettingQuestion(readQuestionList[index]);
    return true;
}

void WriteQuestionUIController::SettingQuestion(const std::shared_ptr<WriteQuestion>& question)
{
    // The question is dereferenced straight away and must not be null.
    GameLog::Log(u"SettingQuestion:{0}", question->Question());
    currentWriteQuestion = question;
    SetCurrentAnswerIndex(0);
    // A check shows the solution in colour within the sentence. A test shows the default answer as
    // placeholder and underlines its first character.
    if (mode == Mode::KanjiWriteCheck) {
        SetCurrentAnswer(GameManager::Instance().ConvertSurrogateAndFilter(question->KanjiChara(), u""));
        SetCurrentSentence(SentenceWith(GetKanjiWithColor()));
        if (questionUnderLine)
            questionUnderLine->Initialize(currentAnswer());
    } else {
        defaultAnswer = question->DefaultAnswer();
        SetCurrentAnswer(defaultAnswer);
        SetCurrentSentence(question->KanjiSentence());
        UnderlineFirstPlaceholder();
    }
    GameLog::Log(u"@Sentence={0}", currentSentence());
    GameLog::Log(u"@QuestionChara={0}", question->KanjiChara());
    updateSentenceText();
    if (questionDescriptionText)
        questionDescriptionText->SetText(u"");
    ShowRightAnswerView(false);
    SetCurrenState(State::AnswerEntry);
}

void WriteQuestionUIController::SettingQuestion(const std::shared_ptr<ReadQuestion>& question)
{
    GameLog::Log(u"SettingQuestion:{0}", question->Question());
    currentReadQuestion = question;
    defaultAnswer = question->DefaultAnswer();
    SetCurrentAnswer(defaultAnswer);
    SetCurrentAnswerIndex(0);
    // As with the write questions, a check shows the coloured solution and a test the plain
    // sentence.
    if (mode == Mode::KanjiReadCheck)
        SetCurrentSentence(SentenceWith(GetYomiWithColor()));
    else
        SetCurrentSentence(question->KanjiSentence());
    if (questionUnderLine)
        questionUnderLine->Initialize(StringUtility::ConvertSurrogate(question->KanjiChara()));
    updateSentenceText();
    if (questionDescriptionText)
        questionDescriptionText->SetText(u"1文字ずつ書いてください");
    ShowRightAnswerView(false);
    SetCurrenState(State::AnswerEntry);
}

void WriteQuestionUIController::UnderlineFirstPlaceholder()
{
    if (questionUnderLine)
        questionUnderLine->Initialize(Const::Maru);
}

void WriteQuestionUIController::ResumeCondition(std::shared_ptr<DictationQuestionCondition> saved)
{
    // The parameter is a copy of the pointer, so the caller may pass this object's own condition,
    // as the scene controller does.
    condition = std::move(saved);
    // The list depends on the saved level and must be there before the saved index can be looked
    // up.
    LoadQuestion();
    const int answerIndex = ShowQuestionAsSaved(condition->currentIndex).answerIndex;
    // Showing the question has put the underline back to its start, so it is moved to the
    // character being entered: with an answer starting at 4 and answerIndex 2, it goes to 6.
    if (questionUnderLine && mode == Mode::KanjiWriteQuestion && currentWriteQuestion)
        questionUnderLine->Initialize(currentWriteQuestion->AnswerNoRubyKanjiIndex() + answerIndex, 1);
    else if (questionUnderLine && mode == Mode::KanjiReadQuestion && condition->currentWatchAnswer &&
        currentReadQuestion)
        questionUnderLine->Initialize(currentReadQuestion->KanjiChara());
    // ShowQuestionAsSaved restores the sentence in the play state but not on screen, where the
    // fresh sentence still stands.
    updateSentenceText();
    SetTitle();
    SetBg();
    SetWatchAnswerButton();
    InitializeHintButton();
}

// SettingQuestion overwrites sentence, answer, state and position with those of a fresh question.
// They are therefore copied first and written back afterwards; without this a resume would lose
// the characters already entered.
WriteQuestionUIController::SavedEntry WriteQuestionUIController::ShowQuestionAsSaved(int index)
{
    const SavedEntry saved {currentSentence(), currentAnswer(), currenState(), currentAnswerIndex()};
    SettingQuestion(index);
    SetCurrentSentence(saved.sentence);
    SetCurrentAnswer(saved.answer);
    SetCurrenState(saved.state);
    SetCurrentAnswerIndex(saved.answerIndex);
    return saved;
}

void WriteQuestionUIController::updateSentenceText()
{
    if (!questionText)
        return;
    questionText->SetText(currentSentence());
    if (!ruby)
        return;
    ruby->SetIsRemoveTemporalyColorTag(IsWriteMode());
    ruby->SetEnabled(false);
    ruby->SetEnabled(true);
}

void WriteQuestionUIController::SetTitle()
{
    if (!titleText)
        return;
    if (mode == Mode::KanjiWriteCheck) {
        titleText->SetText(u"問題確認 書き");
        return;
    }
    if (mode == Mode::KanjiReadCheck) {
        titleText->SetText(u"問題確認 読み");
        return;
    }
    // The total test counts on across its halves: after 10 read questions, the third write
    // question is titled 13問目. The other categories show only their own count.
    const int read = condition->readQuestioningCount;
    const int write = condition->writeQuestioningCount;
    switch (condition->category) {
    case Enums::Category::TotalQuestion: titleText->SetText(TextFormat::Format(u"総合漢字力{0}問目", read + write)); break;
    case Enums::Category::WriteQuestion: titleText->SetText(TextFormat::Format(u"書き漢字力{0}問目", write)); break;
    case Enums::Category::ReadQuestion: titleText->SetText(TextFormat::Format(u"読み漢字力{0}問目", read)); break;
    case Enums::Category::ReviewReadQuestion: titleText->SetText(TextFormat::Format(u"読みチェック{0}問目", read)); break;
    case Enums::Category::ReviewWriteQuestion:
        titleText->SetText(TextFormat::Format(u"書きチェック{0}問目", write));
        break;
    default: break;
    }
}

void WriteQuestionUIController::SetBg()
{
    // The controller takes precedence. The plain image is tinted only while the background
    // preference is 0.
    if (bgImageController) {
        bgImageController->key = IsWriteMode() ? WriteBgKey : ReadBgKey;
        bgImageController->LoadBackground(bgImageController->key, false);
    } else if (bgImage && PreferenceData::BackgroundValue() == 0) {
        bgImage->SetColor(IsWriteMode() ? WriteBackground : ReadBackground);
    }
}

void WriteQuestionUIController::PlaySEQuestionStart() { PlaySE("se_toujyou"); }

void WriteQuestionUIController::PlaySE(const std::string& name)
{
    // Checked before loading, so with sound effects off the clip is not even fetched.
    if (!PreferenceData::Se())
        return;
    engine::AudioPlayer::Shared().Play(engine::SoundLibrary::Shared().Load("Sounds/SE/" + name), 1.0f);
}

// ---- review tests

void WriteQuestionUIController::LoadReviewData(Enums::Category category)
{
    if (category == Enums::Category::ReviewReadQuestion)
        userReview = rwQuestionService->LoadUserReviewReadQuestion();
    else if (category == Enums::Category::ReviewWriteQuestion)
        userReview = rwQuestionService->LoadUserReviewWriteQuestion();
    // Lowers the maximum to what the list holds: 5 with three entries becomes 3, and with none 0.
    // It can only go down, so the starting value must be set before this call.
    if (userReview)
        condition->reviewQuestionMaxCount =
            std::min(condition->reviewQuestionMaxCount, userReview->ReviewDatas().Count());
}

void WriteQuestionUIController::SettingReviewQuestion()
{
    // The chosen entry sets mode, level and index; only then can SetMode adjust the pad,
    // LoadQuestion fetch that level's list and SettingQuestion look up the index. The list is
    // reloaded each time because neighbouring entries may differ in mode or level.
    SettingReviewData();
    SetMode(mode);
    LoadQuestion();
    SettingQuestion(condition->currentIndex);
    condition->StartQuestion(GetDictationQuestionMode());
    SetTitle();
    SetBg();
    PlaySEQuestionStart();
}

void WriteQuestionUIController::SettingReviewData()
{
    const int n = userReview ? userReview->ReviewDatas().Count() : 0;
    // With no entries the play state keeps its mode, level and index.
    if (n == 0)
        return;
    // When the whole list will be asked, the entries are taken in order instead of drawn: with
    // three entries, 0, 1 and 2 questions asked so far select entries 0, 1 and 2. The cap at n - 1
    // keeps the index inside the list.
    if (condition->reviewQuestionMaxCount >= n) {
        ApplyReviewData(std::min(condition->TotalQuestionCount(), n - 1));
        return;
    }
    // Draws avoid an asked set for 30 attempts, then an asked question; the draw of attempt 1000 stands.
    for (int attempt = 0; attempt < QuestionDrawLimit; ++attempt) {
        ApplyReviewData(GameRandom::Range(0, n));
        const bool asked = attempt < ReviewSetDrawAttempts ? SameSetOrQuestionAsked(true) || SameSetOrQuestionAsked(false)
                                                           : SameSetOrQuestionAsked(false);
        if (!asked)
            return;
    }
    ApplyReviewData(GameRandom::Range(0, n));
}

// Judges the entry most recently applied, so ApplyReviewData must come before it.
bool WriteQuestionUIController::SameSetOrQuestionAsked(bool sameSet) { return condition->IsDupricateQuestion(sameSet); }

// The entry must lie within the list. This sets the mode but not the recogniser, since it may run
// many times while drawing.
void WriteQuestionUIController::ApplyReviewData(int entry)
{
    const auto& data = userReview->ReviewDatas()[entry];
    mode = data->Mode() == Enums::DictationQuestionMode::Read ? Mode::KanjiReadQuestion : Mode::KanjiWriteQuestion;
    condition->currentMode = GetDictationQuestionMode();
    condition->currentLevel = data->Level();
    condition->currentIndex = data->Index();
}

// ---- moving on and leaving

bool WriteQuestionUIController::NextSettingQuestion()
{
    // The result is false when the test has ended and GoToResult is bringing in the next scene, so
    // the caller must not go on with a new question.
    const auto category = condition->category;
    if (IsReviewCategory()) {
        // Tested before the next question is set: with a maximum of 5, the call after the fifth
        // question leads to the result.
        if (condition->TotalQuestionCount() >= condition->reviewQuestionMaxCount) {
            GoToResult();
            return false;
        }
        ClearPad();
        ResetQuestion();
        SettingReviewQuestion();
    } else {
        bool readHalfEnded = false;
        if (category == Enums::Category::TotalQuestion) {
            AnalyticsUtility::ReportTutorialStep(condition->TotalQuestionCount());
            // The total test ends here by count, after its write half; the read half below leads
            // on to the write half instead.
            if (mode == Mode::KanjiWriteQuestion && condition->writeQuestioningCount >= condition->writeQuestionMaxCount) {
                condition->FixWriteLastLevel();
                GoToResult();
                return false;
            }
            if (mode == Mode::KanjiReadQuestion && condition->readQuestioningCount >= condition->readQuestionMaxCount) {
                // Called before ResetLevel, while the play state still holds the level on which
                // the read half ended.
                condition->FixReadLastLevel();
                SetMode(Mode::KanjiWriteQuestion);
                condition->ResetLevel();
                LoadQuestion();
                ClearPad();
                ResetQuestion();
                // Skips the level change below, so the write half starts at the level ResetLevel
                // has set and not one step away from it.
                readHalfEnded = true;
            }
        }
        if (!readHalfEnded) {
            ClearPad();
            ResetQuestion();
            const bool changed = condition->ChangeNextQuestionLevel();
            const bool walksBlocks =
                category == Enums::Category::WriteQuestion || category == Enums::Category::ReadQuestion;
            // Write and read tests have no fixed number of questions here: they end when the
            // current block is finished, which is looked at after the level change.
            if (walksBlocks && condition->CurrentBlock().isFinish) {
                GoToResult();
                return false;
            }
            // At an unchanged level the loaded list is still the right one.
            if (changed)
                LoadQuestion();
        }
        SettingQuestion();
    }
    // Set here as well because SettingQuestion leaves the state alone when it finds no question at
    // the index.
    SetCurrenState(State::AnswerEntry);
    SetWatchAnswerButton();
    return true;
}

void WriteQuestionUIController::GoToResult()
{
    // The state is part of the play state, so an app suspended during the transition is saved as
    // GotoResult and CompleteSuspendedStep can repeat the hand-over.
    SetCurrenState(State::GotoResult);
    Memory().Save(Keys::Question::DICTATION_QUESTION_CONDITION, condition);
    // The total test goes through its memory part first; every other category goes directly to the
    // result screen.
    const auto target = condition->category == Enums::Category::TotalQuestion ? Scenes::Type::RememberQuestion
                                                                                : Scenes::Type::WriteQuestionResult;
    SceneTransitionManager::Instance().LoadAsyncAdditive(target, Transition::Right);
}

void WriteQuestionUIController::OnCkickFinishButton()
{
    GameLog::Log(u"@@@ 書き取り問題の終了メニュー");
    const auto prev = SceneTransitionManager::Instance().PrevSceneType();
    // A question opened from the review list or the result screen returns there without asking,
    // since no running test would be lost.
    if (prev.Exists([](Scenes::Type type) {
            return type == Scenes::Type::DictationReviewQuestionList || type == Scenes::Type::WriteQuestionResult;
        })) {
        ReturnTo(prev.Get());
        return;
    }
    PreferenceData::SetExternAppEnabledCallUrlScheme(u"NoApp");
    ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(
        u"確認", u"問題を終了してメニューへ\n戻ります。よろしいですか？", true, true);
    questionEndConfirmPopup = popup;
    if (popup)
        popup->OnOkEvent.Add(*this, [this] { ReturnMenu(); });
}

void WriteQuestionUIController::OnClickLineColorButton()
{
    auto* popup = OverlayUIManager::Instance().F().Popup().Open<FreeHandSettingPopupWindow>(
        freeHandPopupTemplate, OverlayPopupContainer::NormalLayer);
    handWriteSettingPopup = popup;
    popup->OnOkEvent.Add(*this, [this] {
        CloseHandWriteSettingPopupWindow();
        ApplyPenSettings();
    });
}

// New colour and width apply to the strokes drawn from now on; with automatic recognition switched on,
// the strokes already on the pad are recognised at once.
void WriteQuestionUIController::ApplyPenSettings()
{
    if (lineColor)
        lineColor->SetLineColorValue(PreferenceData::LineColorValue());
    if (!freeHand)
        return;
    freeHand->SetLineColor(PreferenceData::LineColor());
    freeHand->SetLineWidth(PreferenceData::LineWidth());
    freeHand->SetRecognize(PreferenceData::RecognizeAuto());
    if (PreferenceData::RecognizeAuto() && freeHand->StrokeCount() > 0)
        freeHand->ExecuteRecognize();
}

// Gives the test up: the play state is not stored for the menu, and the number of questions
// reached is reported.
void WriteQuestionUIController::ReturnMenu()
{
    const auto target = IsReviewCategory() ? Scenes::Type::DictationReviewQuestionMenu
                                           : Scenes::Type::DictationQuestionMenu;
    SceneTransitionManager::Instance().LoadAsyncAdditive(target, Transition::Left);
    AnalyticsUtility::ReportLevelQuitForDictationQuestion(static_cast<int>(Scenes::Type::WriteQuestion),
        static_cast<int>(condition->category), condition->TotalQuestionCount());
}

void WriteQuestionUIController::ReturnTo(Scenes::Type prevSceneType)
{
    // Loading this screen popped the play state from the store, so it has to be put back for the
    // result screen, which cannot load without it.
    if (prevSceneType == Scenes::Type::WriteQuestionResult)
        Memory().Save(Keys::Question::DICTATION_QUESTION_CONDITION, condition);
    if (IsReviewCategory())
        Memory().Save(Keys::Question::CATEGORY, condition->category);
    SceneTransitionManager::Instance().LoadAsyncAdditive(prevSceneType, Transition::Left);
}

void WriteQuestionUIController::OnAppPause(bool pause)
{
    if (!pause) {
        GameLog::Log(u"Resume!!!");
        // Deletes the suspended state only if this screen wrote it at the last pause; otherwise it
        // is left alone.
        if (std::exchange(savedOnPause, false))
            transactionService->DeleteCondition();
        return;
    }
    GameLog::Log(u"Pause!!!");
    // A pause can come before Initialize has fetched the services.
    if (!transactionService)
        return;
    if (!IsCheckMode()) {
        SuspendQuestion();
        return;
    }
    // A check carries the finished test's play state only when the result screen opened it; a check
    // from the review list has nothing of its own to resume.
    const bool fromResult = SceneTransitionManager::Instance().PrevSceneType().Exists(
        [](Scenes::Type type) { return type == Scenes::Type::WriteQuestionResult; });
    if (!fromResult) {
        GameLog::Log(u"[WriteQuestionUIController] a check from the review list is not suspended");
        return;
    }
    // Names the result screen as the place to resume, so the player returns to the result and not
    // to the single question.
    transactionService->SaveCondition(condition, Scenes::Type::WriteQuestionResult);
    savedOnPause = true;
}

// The file names this screen: a judgement under way is counted first, so the resume goes past it; a
// test handed on resumes here until the next screen has taken it, and is then that screen's to save.
void WriteQuestionUIController::SuspendQuestion()
{
    // As long as the next screen has not taken the test, the save below goes ahead with the state
    // GotoResult.
    if (currenState() == State::GotoResult && IsHandOverTaken(*this)) {
        GameLog::Log(u"[WriteQuestionUIController] the next screen holds the test");
        return;
    }
    if (currenState() == State::JudgeView)
        CountRightAnswer();
    transactionService->SaveCondition(condition, Scenes::Type::WriteQuestion);
    savedOnPause = true;
}

// Called when the screen has finished loading a resumed test. A test suspended during answer entry
// needs nothing here, since ResumeCondition has already restored it; a judgement or a hand-over
// has to be carried to its end, or the screen would stay stuck in that state.
void WriteQuestionUIController::CompleteSuspendedStep()
{
    if (currenState() == State::JudgeView)
        answerRoutine = StartRoutine(ResumedJudgementRoutine());
    else if (currenState() == State::GotoResult)
        StartRoutine(ResumedHandOverRoutine());
}

engine::Routine WriteQuestionUIController::ResumedHandOverRoutine()
{
    co_await engine::Wait::NextFrame(); // out of the transition that brought the screen in
    GoToResult();
}

} // namespace game
