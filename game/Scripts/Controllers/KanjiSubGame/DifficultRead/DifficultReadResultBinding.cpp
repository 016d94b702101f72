/*
 * Serves the shared result screen for both difficult-reading games through one template, with the
 * Game trait supplying the store key, question scene and continue loader of each. The state taken
 * in Initialize, or replaced in LoadContinue, is used by the other members and must be set before
 * them. PrepareNextStage stores a continue snapshot, moves the same state on and hands it to the
 * question scene through the memory store. The register function at the end ties each game type to
 * its binding.
 */
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadResultBinding.h"

#include "Controllers/KanjiSubGame/Result/KanjiGameResultBindings.h"
#include "Controllers/KanjiSubGame/Result/ResultRowText.h"
#include "Framework/InvalidOperationException.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionCondition.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionCondition.h"
#include "Services/KanjiSubGame/DifficultReadQuestionTransactionService.h"

#include <string>

namespace game {
namespace {
using Type = Enums::KanjiGameType;
using Scene = SceneTransitionManager::Scenes::Type;
// A fixed count shared by all six game types, not read from the state.
constexpr int StageCount = 30;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }
std::shared_ptr<DifficultReadQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<DifficultReadQuestionTransactionService>();
}

// What differs between the writing and the choice game.
template <class Condition>
struct Game;
// The primary template has no body, so a condition type without its own specialization fails to
// compile instead of using a wrong key.
template <>
struct Game<DifficultReadQuestionCondition> {
    static const Key& StateKey() { return Keys::DifficultRead::QUESTION_CONDITION; }
    static constexpr Scene QuestionScene = Scene::DifficultReadQuestion;
    static auto LoadContinue(Type type) { return Service()->LoadContinueCondition(type); }
};
template <>
struct Game<DifficultReadChoiceQuestionCondition> {
    static const Key& StateKey() { return Keys::DifficultRead::CHOICE_QUESTION_CONDITION; }
    static constexpr Scene QuestionScene = Scene::DifficultReadChoiceQuestion;
    static auto LoadContinue(Type type) { return Service()->LoadChoiceContinueCondition(type); }
};

// Unlike the name functions of the question screens, this one throws for an unknown type, so a
// binding registered for a type not listed here fails in Stage.
const char16_t* GameName(Type type)
{
    switch (type) {
    case Type::DifficultReadStation: return u"難読駅名";
    case Type::DifficultReadKanji: return u"難読漢字";
    case Type::VarietyKanji: return u"いろんな漢字";
    case Type::DifficultReadStationChoice: return u"難読駅名-選択";
    case Type::DifficultReadKanjiChoice: return u"難読漢字-選択";
    case Type::VarietyKanjiChoice: return u"いろんな漢字-選択";
    default: throw InvalidOperationException("kanjiGameType is not case");
    }
}

} // namespace

template <class Condition>
void DifficultReadResultBinding<Condition>::Initialize(KanjiGameResultRows& rows, bool)
{
    state = Memory().PopLoad<std::shared_ptr<Condition>>(Game<Condition>::StateKey()).GetOrException();
    for (const auto& answer : state->readQuestionAnswers) {
        const auto& question = answer->readQuestion;
        rows.texts.push_back(AnswerInBlue(question->KanjiSentence(), question->DefaultAnswer(), question->YomiString()));
        // Wrong is tested first, so a wrong answer with a hint gives 2, a right one with a hint 1,
        // and a right one without 0.
        rows.marks.push_back(!answer->IsRightAnswer() ? 2 : answer->IsUseHint() ? 1 : 0);
        // Set along with a row, so a run without answers leaves the flag as the caller had it.
        rows.isRuby = true;
    }
}

template <class Condition>
std::shared_ptr<KanjiGameResultRecordData> DifficultReadResultBinding<Condition>::Record() const
{
    return state->questionResultData->getGameResultRecordDataClass();
}

template <class Condition>
KanjiGameResultStage DifficultReadResultBinding<Condition>::Stage() const
{
    KanjiGameResultStage stage;
    // currentStageNo is shown as it is, with no shift by one, so it already counts from one.
    stage.title = TextFormat::Format(u"<b>{0} ステージ{1}</b>", std::u16string(GameName(type)), state->currentStageNo);
    stage.allQuestionNum = state->readQuestionMaxCount;
    stage.currentStageNo = state->currentStageNo;
    stage.stageCount = StageCount;
    stage.isStageCleared = Record()->IsStageCleared();
    stage.stampIndex = Record()->stampImageIndex(true);
    return stage;
}

template <class Condition>
KanjiGameResultBinding::Scene DifficultReadResultBinding<Condition>::PrepareNextStage(bool)
{
    // Must come before SetResultNextStage, which changes the same object in place. The snapshot
    // thus holds the stage just finished: leaving stage 3 saves stage 3, and after a failure in
    // stage 4 LoadContinue brings stage 3 back and this method moves on to 4 again. That is why
    // the retry flag is not needed.
    Service()->SaveContinueCondition(type, state);
    state->SetResultNextStage(type);
    Memory().Save(Game<Condition>::StateKey(), state);
    return Game<Condition>::QuestionScene;
}

template <class Condition>
void DifficultReadResultBinding<Condition>::LoadContinue(float runPlayTime)
{
    state = Game<Condition>::LoadContinue(type).GetOrException();
    // The snapshot carries the time of its own saving, so the caller's total is put in its place
    // and the time spent since then still counts.
    Record()->SetTotalPlayTime(runPlayTime);
}

template <class Condition>
void DifficultReadResultBinding<Condition>::DeleteContinueData()
{
    // Removes the continue snapshot for this game type; the suspend data is deleted separately in
    // DeleteSuspend.
    Service()->DeleteContinueCondition(type);
}

template <class Condition>
void DifficultReadResultBinding<Condition>::SaveSuspend()
{
    Service()->SaveCondition(type, state);
}

template <class Condition>
void DifficultReadResultBinding<Condition>::DeleteSuspend()
{
    Service()->DeleteCondition(type);
}

// The member bodies are in this source file, so other files can link only against the
// instantiations named here. A further condition type needs a line here and a Game specialization.
template class DifficultReadResultBinding<DifficultReadQuestionCondition>;
template class DifficultReadResultBinding<DifficultReadChoiceQuestionCondition>;

void RegisterDifficultReadResultBindings()
{
    // The factory captures type by value because it runs after the loop variable is gone. Each
    // call makes a new binding, so no state passes from one result screen to the next.
    for (Type type : {Type::DifficultReadStation, Type::DifficultReadKanji, Type::VarietyKanji})
        KanjiGameResultBindings::Register(type,
            [type] { return std::make_unique<DifficultReadResultBinding<DifficultReadQuestionCondition>>(type); });
    for (Type type : {Type::DifficultReadStationChoice, Type::DifficultReadKanjiChoice, Type::VarietyKanjiChoice})
        KanjiGameResultBindings::Register(type, [type] {
            return std::make_unique<DifficultReadResultBinding<DifficultReadChoiceQuestionCondition>>(type);
        });
}

} // namespace game
