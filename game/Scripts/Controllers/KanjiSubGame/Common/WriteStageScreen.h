#pragma once
// What the writing games on the question screen (the tour of Japan, warlord names) add to the
// question-screen game alike: the write side of the play state, five questions or fewer a stage, the
// drawn question set up in write mode, no hint (its button stays disabled), a watched answer written
// out for one bonus point, erasing, the resume of a saved question and the answer gate on the
// buttons. A game adds its question list and draw, its title, its service and where it leaves to.
#include "Controllers/KanjiSubGame/Common/QuestionScreenGame.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Models/DictationQuestion/WriteQuestionAnswer.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/UnderLineController.h"

#include <memory>
#include <utility>

namespace game {

template <class PlayStateT, SceneTransitionManager::Scenes::Type GameScene>
class WriteStageScreen : public QuestionScreenGame<PlayStateT, GameScene> {
    using Game = QuestionScreenGame<PlayStateT, GameScene>;

public:
    using typename Game::State;

    void SetResultStartInit() { playState->SetResultStartInit(playState->writeQuestionMaxCount); }
    List<std::shared_ptr<WriteQuestionAnswer>>& writeQuestionAnswers() override
    {
        return playState->writeQuestionAnswers;
    }

    // Shows the saved question as it was; a question saved while judged counts as answered and the
    // next one (or the result) follows.
    void ResumeCondition(std::shared_ptr<PlayStateT> saved)
    {
        playState = std::move(saved);
        this->LoadQuestion();
        const auto entry = this->ShowQuestionAsSaved(playState->currentIndex);
        if (this->questionUnderLine && this->currentWriteQuestion)
            this->questionUnderLine->Initialize(this->currentWriteQuestion->AnswerNoRubyKanjiIndex() + entry.answerIndex, 1);
        this->updateSentenceText();
        playState->InitializeStartTime();
        this->SetTitle();
        this->SetBg();
        this->SetDescription();
        this->SetWatchAnswerButton();
        this->SetEnableHintButton(false);
        this->ResumeFrom(entry.state);
    }

    // The scene's buttons: answers only while the question takes them; there is no hint.
    void OnClickAnswerButton()
    {
        if (!inputLock.IsDecided())
            this->OnClickWatchAnswerButton();
    }

    void SettingQuestion() override
    {
        GameLog::Log(u"SettingQuestion");
        this->SetCurrenState(State::QuestionSetting);
        this->SettingQuestionIndex();
        WriteQuestionUIController::SettingQuestion(playState->currentIndex);
        playState->currentQuestion = this->currentWriteQuestion->Question();
        playState->StartQuestion();
        this->SetTitle();
        this->SetBg();
        this->SetDescription();
        this->SetEnableHintButton(false);
        this->PlaySEQuestionStart();
    }
    bool NextSettingQuestion() override
    {
        if (playState->writeQuestioningCount >= playState->writeQuestionMaxCount) {
            this->GoToResult();
            return false;
        }
        this->FreeHandClear();
        SettingQuestion();
        this->SetCurrenState(State::AnswerEntry);
        this->SetWatchAnswerButton();
        return true;
    }
    void AddPoint(int point) override
    {
        playState->RecordAddBonusScore(point);
        this->ShowAddPoint(point);
    }
    // The record and whether it was right without watching the answer.
    void addQuestionAnswerList() override
    {
        auto answer = std::make_shared<WriteQuestionAnswer>();
        answer->writeQuestion = this->currentWriteQuestion;
        answer->isRightAnswer = this->IsRightAnswer() && this->currenState() != State::WatchedAnswer;
        writeQuestionAnswers().Add(answer);
    }
    void FreeHandClearEventHandler() override
    {
        playState->UseErase();
        this->ResetQuestion();
    }
    void ConditionUseHint() override {}

protected:
    using Game::inputLock;
    using Game::playState;

    // Keeps the play state and starts the pad's recogniser in recognitionMode (no surrogate pairs),
    // then the base's set-up in write mode.
    void InitializeWriting(Enums::KanjiGameType type, std::shared_ptr<PlayStateT> state, FreeHand::RecgMode recognitionMode)
    {
        this->kanjiGameType = type;
        playState = std::move(state);
        this->mode = WriteQuestionUIController::Mode::KanjiWriteQuestion;
        if (this->freeHand) {
            this->freeHand->initializeNative(recognitionMode);
            this->freeHand->SetRecgSurrogateEnabled(false);
        }
        inputLock.AttachPad(this->freeHand.get());
        WriteQuestionUIController::Initialize();
        this->SetEnableHintButton(false);
        Game::gameInitialized = true;
    }

    // The time before the suspend is not known: the question counts none.
    void FinishJudgedQuestion() override
    {
        if (!playState->IsCurrentQuestionInHistory())
            playState->RightedAnswer(playState->startQuestionTime);
        if (writeQuestionAnswers().Count() < playState->writeQuestioningCount)
            addQuestionAnswerList();
    }
};

} // namespace game
