/*
 * Runs the handwritten reading question: sets up the pad, draws a question into the play state,
 * and records the outcome before moving on. SettingQuestion draws first, since the base screen is
 * then filled from the drawn index. NextSettingQuestion either repeats that cycle or hands over to
 * the result. There is no timer here, and the answer and hint buttons are held back while
 * inputLock is decided.
 */
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadQuestionUIController.h"

#include "Commons/Const.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/ReadQuestionAnswer.h"
#include "Views/FreeHand/FreeHand.h"

namespace game {
namespace {
using Type = Enums::KanjiGameType;
} // namespace

std::u16string DifficultReadQuestionUIController::GameName(Type type)
{
    switch (type) {
    case Type::DifficultReadStation: return u"難読駅名";
    case Type::DifficultReadKanji: return u"難読漢字";
    case Type::VarietyKanji: return u"いろんな漢字";
    default: return u"";
    }
}

void DifficultReadQuestionUIController::Initialize(Type type, std::shared_ptr<DifficultReadQuestionCondition> state)
{
    InitializeGame(type, std::move(state));
    // The scene may have no pad; the setup is then skipped and the rest of the method still runs.
    if (freeHand) {
        freeHand->initializeNative(FreeHand::RecgMode::KakitoriKana);
        freeHand->SetRecgSurrogateEnabled(false);
    }
    inputLock.AttachPad(freeHand.get());
    LayOutQuestionArea();
    WriteQuestionUIController::Initialize();
}

void DifficultReadQuestionUIController::LayOutQuestionArea()
{
    using AreaMode = QuestionAreaResizeController::QuestionAreaMode;
    if (!questionAreaResizeController)
        return;
    // Another game type matches neither branch and leaves the area mode untouched.
    if (kanjiGameType == Type::DifficultReadStation)
        questionAreaResizeController->SetQuestionAreaMode(AreaMode::QuestionAndDescription);
    else if (kanjiGameType == Type::DifficultReadKanji)
        questionAreaResizeController->SetQuestionAreaMode(AreaMode::QuestionOnly);
}

void DifficultReadQuestionUIController::ResumeCondition(std::shared_ptr<DifficultReadQuestionCondition> saved)
{
    const State state = RestoreSavedQuestion(std::move(saved));
    // Follows the restore, so the button is set up with the saved question already in place.
    InitializeHintButton();
    ResumeFrom(state);
}

void DifficultReadQuestionUIController::SettingQuestionIndex()
{
    DifficultReadQuestionDraw::DrawQuestion(readQuestionList, *playState);
}

void DifficultReadQuestionUIController::SettingQuestion()
{
    SettingQuestionIndex();
    WriteQuestionUIController::SettingQuestion(playState->currentIndex);
    playState->currentQuestion = currentReadQuestion->Question();
    playState->StartQuestion();
    SetTitle();
    SetBg();
    SetDescription();
    InitializeHintButton();
    PlaySEQuestionStart();
}

void DifficultReadQuestionUIController::OnClickAnswerButton()
{
    if (!inputLock.IsDecided())
        OnClickWatchAnswerButton();
}

void DifficultReadQuestionUIController::OnClickHint()
{
    // Stricter than the answer button: the state must also be AnswerEntry, so no coins go on a
    // hint once the answer is shown.
    if (!inputLock.IsDecided() && currenState() == State::AnswerEntry)
        OnClickHintButton();
}

void DifficultReadQuestionUIController::AddPoint(int point)
{
    // The points go into the play state as well as onto the screen, so the record and the display
    // get the same number.
    playState->RecordAddBonusScore(point);
    ShowAddPoint(point);
}

void DifficultReadQuestionUIController::addQuestionAnswerList()
{
    auto answer = std::make_shared<ReadQuestionAnswer>();
    answer->readQuestion = currentReadQuestion;
    answer->index = playState->currentIndex;
    // A reading written after the answer was shown matches too, but must not count as right, hence
    // the check on the state.
    answer->isRightAnswer = IsRightAnswer() && currenState() != State::WatchedAnswer;
    answer->isUseHint = playState->currentUseHint;
    readQuestionAnswers().Add(answer);
}

bool DifficultReadQuestionUIController::NextSettingQuestion()
{
    // With a maximum of 5 and a count of 5 the stage is over, and false tells the caller that no
    // question follows.
    if (playState->readQuestioningCount >= playState->readQuestionMaxCount) {
        GoToResult();
        return false;
    }
    // Strokes left from the last question are cleared before the new one is set.
    FreeHandClear();
    SettingQuestion();
    SetCurrenState(State::AnswerEntry);
    SetWatchAnswerButton();
    return true;
}

void DifficultReadQuestionUIController::FreeHandClearEventHandler()
{
    // The erase is noted in the play state before the question is reset.
    playState->UseErase();
    ResetQuestion();
}

void DifficultReadQuestionUIController::ConditionUseHint()
{
    // Each call spends the coins, so it must run once per hint taken.
    UserDataManager::Instance().UseCoin(Const::HintUseCoin);
    playState->UseHint();
}

} // namespace game
