/*
 * Feeds the shared result screen from a cross-kanji run and prepares what follows it. The members
 * work on one shared data object, which Initialize takes from the memory store and LoadContinue
 * replaces, so one of the two must run before Record, Stage, PrepareNextStage or SaveSuspend
 * dereferences it. PrepareNextStage changes that object in place and saves it for the question
 * scene. Continue and suspend data go through the transaction service in two separate slots, the
 * retry condition and the plain condition.
 */
#include "Controllers/KanjiSubGame/CrossKanji/CrossKanjiResultBinding.h"

#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiModeResultData.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionCondition.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionDataManager.h"
#include "Services/KanjiSubGame/CrossKanjiQuestionTransactionService.h"

namespace game {
namespace {
using AnswerType = CrossKanjiAnswerType;
using Manager = CrossKanjiQuestionDataManager;

CrossKanjiQuestionTransactionService& Transaction()
{
    return *ApplicationComponentManager::Instance().Get<CrossKanjiQuestionTransactionService>();
}

// Gives 0 for a plain correct answer, 1 for one reached with a hint or on the second try, and 2
// for every other type, so a newly added answer type counts as 2 until it is handled here.
int Mark(AnswerType type)
{
    if (type == AnswerType::eNormalCorrect)
        return 0;
    return type == AnswerType::eHintCorrect || type == AnswerType::eSecondCorrect ? 1 : 2;
}
} // namespace

void CrossKanjiResultBinding::Initialize(KanjiGameResultRows& rows, bool)
{
    data = ApplicationMemoryStorageManager::Instance()
               .Load<std::shared_ptr<CrossKanjiModeResultData>>(Keys::CrossKanjiQuestion::CROSS_KANJI_MODE_QUESTION_DATA)
               .GetOrException();
    for (int i = 0; i < data->questionResultListData->kanjiGameResultDataNum(); ++i) {
        const CrossKanjiResultQuestionData& entry = data->Entry(i);
        // An entry without an answer string gets no row, so there can be fewer rows than entries.
        // Text and mark are pushed together, which keeps both lists on the same index.
        if (entry.AnswerString().empty())
            continue;
        rows.texts.push_back(entry.getResultListDispString());
        rows.marks.push_back(Mark(entry.AnswerType()));
    }
}

std::shared_ptr<KanjiGameResultRecordData> CrossKanjiResultBinding::Record() const
{
    return data->questionResultListData->getGameResultRecordDataClass();
}

KanjiGameResultStage CrossKanjiResultBinding::Stage() const
{
    const KanjiGameResultRecordData& record = *Record();
    KanjiGameResultStage stage;
    // quizStageNo counts from zero, so the value 0 is shown as stage 1; currentStageNo below gets
    // the same shift.
    stage.title = TextFormat::Format(u"<b>十字漢字クイズ ステージ{0}</b>", data->quizStageNo + 1);
    stage.allQuestionNum = data->allQuestionNum;
    stage.currentStageNo = data->quizStageNo + 1;
    stage.stageCount = data->quizAllStageNum;
    stage.isStageCleared = record.IsStageCleared();
    stage.stampIndex = record.stampImageIndex(true);
    return stage;
}

// The next stage continues the run's shuffled list of its level from the run's pick-up index, which
// moves on past the five drawn.
KanjiGameResultBinding::Scene CrossKanjiResultBinding::PrepareNextStage(bool isRetryStart)
{
    // A retry start draws nothing: the data is saved below just as it stands.
    if (!isRetryStart) {
        Manager manager;
        manager.loadCrossKanjiQuestionData();
        // This is the next stage, still counted from zero: with quizStageNo 3, shown as stage 4,
        // it is 4. The level counts from one, hence level - 1 for each list index.
        const int stage = data->quizStageNo + 1;
        const int level = Manager::crossKanjiQuizModeAnswerLevel(stage);
        manager.setShuffledQuestionKanjiList(data->shuffledQuestionKanjiList(level - 1), level - 1);
        manager.setShuffledQuestionKanjiIndexList(data->getShuffledQuestionKanjiIndexList());
        const List<std::u16string> kanji = manager.createCrossKanjiQuizModeQuestionData(stage);
        // Comes after the stage was worked out from quizStageNo, and before the assignments below,
        // so the new stage's values stand whatever this call sets.
        data->setCrossKanjiResultNextStage();
        data->questionKanjiList = kanji;
        data->currentAnswerLevel = level;
        data->quizDummySelectionNum = Manager::crossKanjiQuizModeStageDataDummySelectionNum(stage);
        // Without this write-back a later stage of the same level would start drawing from the old
        // position again. The other levels keep their index.
        data->replaceShuffledQuestionKanjiIndex(level - 1, manager.shuffledQuestionKanjiIndexList()[level - 1]);
        GameLog::Log(u"次のステージ番号:{0}", data->quizStageNo);
    }
    ApplicationMemoryStorageManager::Instance().Save(Keys::CrossKanjiQuestion::CROSS_KANJI_MODE_QUESTION_DATA, data);
    return Scene::CrossKanjiQuestion;
}

// The replay starts from the retry snapshot of the failed stage, with the play time stored in it.
void CrossKanjiResultBinding::LoadContinue(float)
{
    const auto condition = Transaction().LoadRetryCondition().GetOrException();
    Manager manager;
    manager.loadCrossKanjiQuestionData();
    // Replaces the whole data object; the store gets the new one when PrepareNextStage saves it.
    data = manager.CrossKanjiQuestionRetryStartData(*condition);
}

void CrossKanjiResultBinding::DeleteContinueData() { Transaction().DeleteRetryCondition(); }

void CrossKanjiResultBinding::SaveSuspend() { Transaction().SaveCondition(ResultCondition(*data)); }

void CrossKanjiResultBinding::DeleteSuspend() { Transaction().DeleteCondition(); }

std::shared_ptr<CrossKanjiQuestionCondition> CrossKanjiResultBinding::ResultCondition(const CrossKanjiModeResultData& data)
{
    auto condition = std::make_shared<CrossKanjiQuestionCondition>();
    condition->ModeResultDataStageInit(data);
    condition->ModeResultDataStartInit(data);
    *condition->GetKanjiGameResultRecodData() = data.Record();
    // Cleared first so that the condition ends up with the entries of this run and nothing left by
    // the init calls above.
    condition->ClearCrossKanjiResultQuestionData();
    // Entries with an empty answer are passed on too, unlike in Initialize. The cast gives null
    // for an entry of another type, so the list must hold CrossKanjiResultQuestionData.
    for (int i = 0; i < data.questionResultListData->kanjiGameResultDataNum(); ++i)
        condition->ReplaceCrossKanjiResultQuestionData(
            std::dynamic_pointer_cast<CrossKanjiResultQuestionData>(data.questionResultListData->getGameResultData(i)));
    // The question kanji too: a next stage saved before its first question resumes with them.
    condition->SetQuestionInfo(data);
    return condition;
}

} // namespace game
