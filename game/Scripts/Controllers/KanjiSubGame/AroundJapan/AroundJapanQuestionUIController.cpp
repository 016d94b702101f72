/*
 * Gives the shared writing screen the tour's own parts: the settings of a new run, its questions,
 * the title, the practice bonus and the way back to the menu. NewPlayState builds the state from
 * the menu's choices, and Initialize stores the service and passes the state to the shared set-up.
 * The other methods then work on playState, so Initialize has to come before them.
 */
#include "Controllers/KanjiSubGame/AroundJapan/AroundJapanQuestionUIController.h"

#include "Commons/GameStrings.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Models/KanjiSubGame/AroundJapan/AroundJapanQuestionDraw.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"

#include <algorithm>

namespace game {
namespace {
using Category = Enums::AroundJapanCategory;
} // namespace

std::shared_ptr<AroundJapanQuestionCondition> AroundJapanQuestionUIController::NewPlayState() const
{
    auto& memory = ApplicationMemoryStorageManager::Instance();
    auto state = std::make_shared<AroundJapanQuestionCondition>();
    // A missing category or difficulty throws here, so no run starts on made-up defaults.
    state->category = memory.PopLoad<Category>(Keys::AroundJapan::CATEGORY).GetOrException();
    // The menu finds the difficulty again on the way back.
    state->difficulty = memory.Load<Enums::Difficulty>(Keys::AroundJapan::DIFFICULTY).GetOrException();
    return state;
}

void AroundJapanQuestionUIController::Initialize(std::shared_ptr<AroundJapanQuestionCondition> state)
{
    // The service is fetched before the shared set-up, so it is already there for any override
    // that needs it.
    ajTransactionService = ApplicationComponentManager::Instance().Get<AroundJapanQuestionTransactionService>();
    InitializeWriting(Enums::KanjiGameType::AroundJapan, std::move(state), FreeHand::RecgMode::KakitoriKanjiKana);
}

void AroundJapanQuestionUIController::LoadQuestion()
{
    writeQuestionList = ajTransactionService->LoadRunQuestions(playState->category, playState->difficulty);
    // With five questions a stage, a list of 8 gives a count of 5 and a list of 3 gives 3.
    playState->writeQuestionMaxCount =
        std::min<std::int32_t>(AroundJapanQuestionCondition::QuestionsPerStage, writeQuestionList.Count());
}

void AroundJapanQuestionUIController::SettingQuestionIndex()
{
    // The draw works on the loaded list and the run's state, so LoadQuestion must have run first.
    AroundJapanQuestionDraw::DrawQuestion(writeQuestionList, *playState);
}

void AroundJapanQuestionUIController::SetTitle()
{
    if (!titleText)
        return;
    const std::u16string name = GameStrings::AroundJapanCategoryString(playState->category);
    // The third question of a practice shows the category's name and "3問目"; the fourth question of
    // challenge stage 2 shows the name and "2-4".
    titleText->SetText(playState->IsPractice()
            ? name + TextFormat::Format(u"{0}問目", playState->writeQuestioningCount)
            : name + TextFormat::Format(u"{0}-{1}", playState->currentStageNo, playState->writeQuestioningCount));
}

void AroundJapanQuestionUIController::SetDescription()
{
    if (questionDescriptionText && currentWriteQuestion)
        questionDescriptionText->SetText(currentWriteQuestion->Description());
}

void AroundJapanQuestionUIController::VirtualRightedAnswerProcess()
{
    // All four conditions must hold for the bonus. The practice test keeps it out of the
    // challenge, even where that reaches Advanced; a question worth 10 points would add another 10
    // here.
    if (IsWriteMode() && currenState() == State::JudgeView && playState->IsPractice() &&
        playState->difficulty == Enums::Difficulty::Advanced)
        AddPoint(playState->OneScoreValue());
}

void AroundJapanQuestionUIController::ReturnMenu()
{
    // The continue data is dropped before the menu is requested, and the quit report then takes
    // its stage, question count and category from playState.
    ajTransactionService->DeleteContinueCondition();
    SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::AroundJapanMenu, Left);
    AnalyticsUtility::ReportLevelQuitForKanjiGame(static_cast<int>(Scene), static_cast<int>(kanjiGameType),
        playState->currentStageNo, playState->TotalQuestionCount(), static_cast<int>(playState->category));
}

} // namespace game
