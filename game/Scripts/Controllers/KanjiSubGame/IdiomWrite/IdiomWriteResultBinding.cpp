/*
 * Connects a finished idiom writing stage to the shared result screen. Initialize reads back the
 * state the question screen saved, builds a row for each question and adds the closing bonus; the
 * other methods describe, suspend or continue that same state. They use it without a check, so
 * Initialize or LoadContinue has to come first. A new stage or a retry is passed on by saving a
 * state through the manager, which the question scene then loads.
 */
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteResultBinding.h"

#include "Controllers/KanjiSubGame/Result/KanjiGameResultBindings.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"

#include <string>

namespace game {
namespace {

// Looks the service up on each call instead of keeping it, so the binding holds nothing but the
// play state.
template <class Condition>
auto Service()
{
    return ApplicationComponentManager::Instance().Get<typename IdiomWriteScreens<Condition>::Service>();
}

// The idiom with each blank's character in blue.
std::u16string RowText(const FourCharacterIdiomWriteResultQuestionData& entry)
{
    // Position i is looked up among the blanks, and an index of 0 or more means it was one. For
    // 一石二鳥 with blanks at 1 and 3, 石 and 鳥 are wrapped in the blue tag and the other two are added
    // plain.
    const std::u16string& idiom = entry.questionString.Value();
    std::u16string text;
    for (std::size_t i = 0; i < idiom.size(); ++i) {
        const std::u16string character(1, idiom[i]);
        text += entry.GetAnswerInfoDataIndex(static_cast<std::int32_t>(i)) >= 0 ? u"<color=blue>" + character + u"</color>"
                                                                                 : character;
    }
    return text;
}
} // namespace

template <class Condition>
void IdiomWriteResultBinding<Condition>::AddResultBonus(Condition& condition)
{
    KanjiGameResultRecordData& record = *condition.GetKanjiGameResultRecordDataClass();
    const bool allRight = record.QuestionCorrectNum() == condition.allQuestionNum;
    if (condition.IsGameModeChallenge()) {
        // The stage end has put the play's own bonus in the run total already.
        if (allRight) {
            // calcTotalScore has already run for this record, so the bonus and the total are both
            // raised by the same amount to stay in step.
            record.addBonusScore(AllRightBonus);
            record.SetTotalScoreValue(record.TotalScoreValue() + AllRightBonus);
        }
        return;
    }
    if (allRight)
        record.SetBonusScoreValue(AllRightBonus);
    if (condition.modeLevelTabIndex == 2)
        record.addBonusScore(AdvancedBonusPerAnswer * record.QuestionCorrectNum());
    // In practice the total is built anew from bonus and score, so it has to come after both bonus
    // steps above.
    record.SetTotalScoreValue(record.BonusScoreValue() + record.ScoreValue());
}

// Fills the rows in question order, one text and one mark per result entry. The state is shared,
// so it outlives the local manager.
template <class Condition>
void IdiomWriteResultBinding<Condition>::Initialize(KanjiGameResultRows& rows, bool isResume)
{
    (void)Screens::LoadGrid(*ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>());
    typename Screens::Manager manager(false);
    manager.LoadQuestionConditionData();
    state = manager.ConditionClass();
    for (const auto& entry : state->gameQuestionResultList) {
        rows.texts.push_back(RowText(*entry));
        // Wrong and passed questions get the same mark, 2; only a question solved without the
        // displayed answer gets 0.
        rows.marks.push_back(entry->answerType == Condition::AnswerType::eNormalCorrect ? 0 : 2);
    }
    // A suspend file of this screen holds the record with its bonus already given.
    if (!isResume)
        AddResultBonus(*state);
}

template <class Condition>
std::shared_ptr<KanjiGameResultRecordData> IdiomWriteResultBinding<Condition>::Record() const
{
    // Hands out the state's own record, not a separate one, so it includes the bonus given in
    // Initialize.
    return state->GetKanjiGameResultRecordDataClass();
}

// A challenge stage is described with numbers from 1: index 4 gives "ステージ5" and currentStageNo 5.
// Practice fills in neither the stage numbers nor the cleared flag and leaves them at their
// defaults.
template <class Condition>
KanjiGameResultStage IdiomWriteResultBinding<Condition>::Stage() const
{
    KanjiGameResultStage stage;
    stage.allQuestionNum = state->allQuestionNum;
    if (state->IsGameModeChallenge()) {
        stage.title = TextFormat::Format(u"<b>{0} ステージ{1}</b>", std::u16string(Screens::GameName), state->challengeStageNo + 1);
        stage.currentStageNo = state->challengeStageNo + 1;
        stage.stageCount = Condition::Game::StageNum;
        stage.isStageCleared = Record()->IsStageCleared();
        stage.stampIndex = Record()->stampImageIndex(true);
        return stage;
    }
    stage.title = TextFormat::Format(u"<b>{0} {1}</b>", std::u16string(Screens::GameName),
        Condition::GetIdiomWriteQuestionLevelString(state->modeLevelTabIndex));
    stage.stampIndex = Record()->stampImageIndex(false);
    stage.isPractice = true;
    return stage;
}

template <class Condition>
KanjiGameResultPractice IdiomWriteResultBinding<Condition>::Practice() const
{
    KanjiGameResultPractice practice;
    practice.levelTabIndex = state->modeLevelTabIndex;
    practice.menuBlockIndex = state->modeMenuBlockIndex;
    return practice;
}

// Saves the held state for the question scene. For a retry that is all; otherwise the manager
// loads the state back, sets up the following challenge stage and saves again, so stage index 2
// leads to index 3.
template <class Condition>
KanjiGameResultBinding::Scene IdiomWriteResultBinding<Condition>::PrepareNextStage(bool isRetryStart)
{
    typename Screens::Manager manager(false);
    manager.LoadQuestion();
    manager.SaveQuestionConditionData(state);
    if (!isRetryStart) {
        manager.LoadQuestionConditionData();
        manager.KanjiQuestionChallengeModeNextStageInit(state->challengeStageNo + 1);
        manager.SaveQuestionConditionData();
    }
    return Screens::QuestionScene;
}

template <class Condition>
void IdiomWriteResultBinding<Condition>::LoadContinue(float)
{
    // Replaces the finished state with the one the question screen stored at the start of the
    // stage, then saves it where that screen will load it.
    state = Service<Condition>()->LoadRetryCondition().GetOrException();
    typename Screens::Manager(false).SaveQuestionConditionData(state);
}

// Removes the retry data; the suspend data is separate and has its own delete below.
template <class Condition>
void IdiomWriteResultBinding<Condition>::DeleteContinueData()
{
    Service<Condition>()->DeleteRetryCondition();
}

template <class Condition>
void IdiomWriteResultBinding<Condition>::SaveSuspend()
{
    // Stored with the result scene as the place to return to. The record already contains its
    // bonus, which is why Initialize skips that step on a resume.
    Service<Condition>()->SaveCondition(state, Scene::KanjiGameResult);
}

template <class Condition>
void IdiomWriteResultBinding<Condition>::DeleteSuspend()
{
    Service<Condition>()->DeleteCondition();
}

// As the members are defined in this file, each game's Condition has to be instantiated here.
template class IdiomWriteResultBinding<FourCharacterIdiomWriteCondition>;
template class IdiomWriteResultBinding<ThreeCharacterIdiomWriteCondition>;

// Has to run before a result is looked up for either game type. The factories create a new binding
// on each call, so no state carries over from one result to the next.
void RegisterIdiomWriteResultBindings()
{
    KanjiGameResultBindings::Register(Enums::KanjiGameType::FourCharacterIdiomWrite,
        [] { return std::make_unique<IdiomWriteResultBinding<FourCharacterIdiomWriteCondition>>(); });
    KanjiGameResultBindings::Register(Enums::KanjiGameType::ThreeCharacterIdiomWrite,
        [] { return std::make_unique<IdiomWriteResultBinding<ThreeCharacterIdiomWriteCondition>>(); });
}

} // namespace game
