/*
 * Turns a played idiom stage into the rows, marks, record and stage figures that the shared result
 * screen shows, and sets up the play state for the stage that follows. Initialize has to run
 * first: it creates the data manager and takes the condition that Record, Stage and
 * PrepareNextStage rely on. LoadContinue swaps that condition for the one in the retry file, so it
 * has to come before PrepareNextStage(true), which saves whichever condition is held at that
 * moment.
 */
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiResultBinding.h"

#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/KanjiSubGame/FourCharacterIdiomKanjiQuestionTransactionService.h"

namespace game {
namespace {
using Self = FourCharacterIdiomKanjiResultBinding;
using AnswerType = FourCharacterIdiomKanjiResultQuestionData::ANSWER_TYPE;

FourCharacterIdiomKanjiQuestionTransactionService& Transaction()
{
    return *ApplicationComponentManager::Instance().Get<FourCharacterIdiomKanjiQuestionTransactionService>();
}
} // namespace

void Self::Initialize(KanjiGameResultRows& rows, bool)
{
    dataManager = std::make_unique<FourCharacterIdiomKanjiModeDataManager>();
    dataManager->LoadQuestionConditionData();
    condition = dataManager->GetFourCharacterIdiomKanjiConditionClass();
    for (const auto& entry : condition->FourIdiomKanjiResltDataList()) {
        // Null entries and entries without an idiom give no row. Text and mark are pushed as a
        // pair, so the same index in both lists belongs to the same idiom.
        if (!entry || entry->questionString.IsNullOrEmpty())
            continue;
        rows.texts.push_back(RowText(*entry));
        rows.marks.push_back(RowMark(*entry));
    }
}

std::u16string Self::RowText(const FourCharacterIdiomKanjiResultQuestionData& entry)
{
    const std::u16string& idiom = entry.questionString.Value();
    std::u16string text;
    for (std::size_t i = 0; i < idiom.size(); ++i) {
        const std::u16string character(1, idiom[i]);
        // A non-negative index means that position i was a blank. With only position 1 blanked,
        // ABCD becomes A<color=blue>B</color>CD.
        text += entry.GetAnswerInfoDataIndex(static_cast<std::int32_t>(i)) >= 0
            ? TextFormat::Format(u"<color=blue>{0}</color>", character)
            : character;
    }
    return text;
}

int Self::RowMark(const FourCharacterIdiomKanjiResultQuestionData& entry)
{
    // A first-try answer gives 0 and a second-try answer 1; every other answer type falls through
    // to 2.
    switch (entry.answerType) {
    case AnswerType::eNormalCorrect: return 0;
    case AnswerType::eSecondCorrect: return 1;
    default: return 2;
    }
}

std::shared_ptr<KanjiGameResultRecordData> Self::Record() const
{
    // The record lives inside the play state; the pointer keeps the play state alive with it.
    return {condition, &condition->GetKanjiGameResultRecordDataClass()};
}

KanjiGameResultStage Self::Stage() const
{
    const KanjiGameResultRecordData& record = condition->GetKanjiGameResultRecordDataClass();
    KanjiGameResultStage stage;
    // The stage number is held zero-based and shown one-based, so a stored 0 reads as stage 1 here
    // and in currentStageNo.
    stage.title = TextFormat::Format(u"<b>虫食い四字熟語 ステージ{0}</b>", condition->QuizStageNo() + 1);
    stage.allQuestionNum = condition->AllQuestionNum();
    stage.currentStageNo = condition->QuizStageNo() + 1;
    stage.stageCount = StageCount;
    stage.isStageCleared = record.IsStageCleared();
    stage.stampIndex = record.stampImageIndex(true);
    return stage;
}

Self::Scene Self::PrepareNextStage(bool isRetryStart)
{
    // LoadContinue changes only this object's condition, not the data manager's, so the retry path
    // hands its condition over explicitly. The other path lets the data manager build and save the
    // next stage itself.
    if (isRetryStart) {
        FourCharacterIdiomKanjiModeDataManager::SaveQuestionConditionData(condition);
        return Scene::FourCharacterIdiomKanjiQuestion;
    }
    dataManager->LoadQuestion();
    dataManager->KanjiQuestionModeStageStartInit(condition->QuizStageNo() + 1, false);
    dataManager->SaveQuestionConditionData();
    return Scene::FourCharacterIdiomKanjiQuestion;
}

// The replay starts with the play time of the retry file, the failed stage's start.
void Self::LoadContinue(float)
{
    // GetOrException makes a missing retry file an error rather than a null condition.
    condition = Transaction().LoadRetryCondition().GetOrException();
    condition->SetIsGameResumeMode(false);
}

void Self::DeleteContinueData() { Transaction().DeleteRetryCondition(); }
void Self::SaveSuspend() { Transaction().SaveCondition(condition); }
void Self::DeleteSuspend() { Transaction().DeleteCondition(); }

} // namespace game
