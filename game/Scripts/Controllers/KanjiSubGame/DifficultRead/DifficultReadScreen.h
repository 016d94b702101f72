#pragma once
// What the two difficult-reading screens (writing and kana choice) add to the question-screen game
// alike: the read side of the play state, the question list of the game type, the resume of a saved
// question, leaving, and the game type's suspend file.
#include "Controllers/KanjiSubGame/Common/QuestionScreenGame.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionCondition.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionCondition.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionDraw.h"
#include "Services/KanjiSubGame/DifficultReadQuestionTransactionService.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Views/UnderLineController.h"

#include <memory>
#include <utility>

namespace game {

template <class PlayStateT, SceneTransitionManager::Scenes::Type GameScene>
class DifficultReadScreen : public QuestionScreenGame<PlayStateT, GameScene> {
    using Game = QuestionScreenGame<PlayStateT, GameScene>;

public:
    using typename Game::Scenes;
    using typename Game::State;
    using Game::Scene;
    using Game::questionDescriptionText;
    using Game::questionUnderLine;
    using Game::titleText;

    void SetResultStartInit() { playState->SetResultStartInit(kanjiGameType, playState->readQuestionMaxCount); }
    virtual void Initialize(Enums::KanjiGameType type, std::shared_ptr<PlayStateT> state) = 0;
    // A new run's play state; the loaded one comes with the game type the menu or the result left.
    std::shared_ptr<PlayStateT> NewPlayState() const { return std::make_shared<PlayStateT>(); }
    void InitializeLoaded(std::shared_ptr<PlayStateT> state)
    {
        const auto type = ApplicationMemoryStorageManager::Instance()
                              .Load<Enums::KanjiGameType>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE)
                              .GetOrException();
        Initialize(type, std::move(state));
    }

    // The game's how-to page among the scene's pages: words (and any other type), stations, varied kanji.
    int HowToPageIndex() const
    {
        using Type = Enums::KanjiGameType;
        switch (kanjiGameType) {
        case Type::DifficultReadStation:
        case Type::DifficultReadStationChoice: return 1;
        case Type::VarietyKanji:
        case Type::VarietyKanjiChoice: return 2;
        default: return 0;
        }
    }

    List<std::shared_ptr<ReadQuestionAnswer>>& readQuestionAnswers() override { return playState->readQuestionAnswers; }

    void LoadQuestion() override
    {
        readQuestionList = drTransactionService->LoadReadQuestion(kanjiGameType);
        playState->readQuestionMaxCount = PlayStateT::QuestionsPerStage;
    }
    void SetDescription() override
    {
        if (questionDescriptionText && currentReadQuestion)
            questionDescriptionText->SetText(currentReadQuestion->Description());
    }
    void ReturnMenu() override
    {
        drTransactionService->DeleteContinueCondition(kanjiGameType);
        SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::KanjiGameTopMenu, Game::Left);
        AnalyticsUtility::ReportLevelQuitForKanjiGame(static_cast<int>(Scene), static_cast<int>(kanjiGameType),
            playState->currentStageNo, playState->TotalQuestionCount(), -1);
    }

protected:
    using Game::inputLock;
    using Game::playState;
    using Game::currentReadQuestion;
    using Game::kanjiGameType;
    using Game::mode;
    using Game::readQuestionList;

    void SaveSuspend() override { drTransactionService->SaveCondition(kanjiGameType, playState); }
    void DeleteSuspend() override { drTransactionService->DeleteCondition(kanjiGameType); }

    void InitializeGame(Enums::KanjiGameType type, std::shared_ptr<PlayStateT> state)
    {
        kanjiGameType = type;
        playState = std::move(state);
        mode = WriteQuestionUIController::Mode::KanjiReadQuestion;
        drTransactionService = ApplicationComponentManager::Instance().Get<DifficultReadQuestionTransactionService>();
        Game::gameInitialized = true;
    }

    void SetTitleAfter(const std::u16string& gameName)
    {
        if (titleText)
            titleText->SetText(
                gameName + TextFormat::Format(u"{0}-{1}", playState->currentStageNo, playState->readQuestioningCount));
    }

    // Shows the saved question with its saved answer, sentence and state, and returns that state.
    State RestoreSavedQuestion(std::shared_ptr<PlayStateT> saved)
    {
        playState = std::move(saved);
        LoadQuestion();
        const State state = this->ShowQuestionAsSaved(playState->currentIndex).state;
        if (questionUnderLine && playState->currentWatchAnswer && currentReadQuestion)
            questionUnderLine->Initialize(currentReadQuestion->KanjiChara());
        this->updateSentenceText();
        playState->InitializeStartTime();
        this->SetTitle();
        this->SetBg();
        SetDescription();
        this->SetWatchAnswerButton();
        return state;
    }

    // The time before the suspend is not known: the question counts none.
    void FinishJudgedQuestion() override
    {
        const int index = playState->currentIndex;
        if (!playState->answerHistoryList.Exists([index](const auto& entry) { return entry.index == index; }))
            playState->RightedAnswer(playState->startQuestionTime);
        if (readQuestionAnswers().Count() < playState->readQuestioningCount)
            this->addQuestionAnswerList();
    }

    std::shared_ptr<DifficultReadQuestionTransactionService> drTransactionService;
};

} // namespace game
