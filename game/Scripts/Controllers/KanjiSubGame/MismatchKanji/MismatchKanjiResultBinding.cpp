/*
 * Serves the result screen from one shared in-play object held in data. Initialize takes it out of
 * memory storage, and the stage, record and suspend calls read it through the same pointer without
 * a check, so Initialize or LoadContinue has to run first. PrepareNextStage changes the object in
 * place and saves it again for the question scene, while the retry and suspend files go through
 * the transaction service.
 */
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchKanjiResultBinding.h"

#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionCondition.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionDataManager.h"
#include "Services/KanjiSubGame/MismatchKanjiQuestionTransactionService.h"

namespace game {

namespace {

MismatchKanjiQuestionTransactionService& Service()
{
    return *ApplicationComponentManager::Instance().Get<MismatchKanjiQuestionTransactionService>();
}

// Any answer type other than the two correct ones falls to mark 2, including a type added to the
// enum later.
int Mark(MismatchKanjiAnswerType type)
{
    switch (type) {
    case MismatchKanjiAnswerType::eNormalCorrect: return 0;
    case MismatchKanjiAnswerType::eSecondCorrect: return 1;
    default: return 2;
    }
}

} // namespace

void MismatchKanjiResultBinding::Initialize(KanjiGameResultRows& rows, bool)
{
    data = ApplicationMemoryStorageManager::Instance()
               .PopLoad<std::shared_ptr<MismatchKanjiModeResultData>>(
                   Keys::MismatchKanjiQuestion::MISMATCH_KANJI_MODE_QUESTION_DATA)
               .GetOrException();
    // A missing entry adds neither a text nor a mark, so both lists stay the same length. Rows
    // close up over the gap: with entries 0 and 2 present and 1 missing, entry 2 lands in row 1.
    for (int i = 0; i < data->questionResultListData->kanjiGameResultDataNum(); ++i) {
        const auto entry = data->Entry(i);
        if (!entry)
            continue;
        const std::u16string& fake = entry->mismatchKanjiQuestionFakeString.Value();
        rows.texts.push_back(u"<color=blue>" + entry->mismatchKanjiQuestionCorrectString.Value() + u"</color>　" + fake
            + fake + fake + fake);
        rows.marks.push_back(Mark(entry->answerType));
    }
    GameLog::Log(u"間違い漢字正解数:{0}", Record()->QuestionCorrectNum());
}

KanjiGameResultStage MismatchKanjiResultBinding::Stage() const
{
    const KanjiGameResultRecordData& record = *Record();
    KanjiGameResultStage stage;
    // quizStageNo counts from 0, so a value of 0 is shown as stage 1, here and in currentStageNo.
    stage.title = TextFormat::Format(u"<b>仲間はずれ漢字 ステージ{0}</b>", data->quizStageNo + 1);
    stage.allQuestionNum = data->allQuestionNum;
    stage.currentStageNo = data->quizStageNo + 1;
    stage.stageCount = data->quizAllStageNum;
    stage.isStageCleared = record.IsStageCleared();
    stage.stampIndex = record.stampImageIndex(true);
    return stage;
}

KanjiGameResultBinding::Scene MismatchKanjiResultBinding::PrepareNextStage(bool isRetryStart)
{
    if (!isRetryStart) {
        // The + 1 asks for the level of the stage about to start, so this has to be read before
        // setMismatchKanjiResultNextStage moves the data on.
        const int level = MismatchKanjiQuestionDataManager::MismatchKanjiQuizModeAnswerLevel(data->quizStageNo + 1);
        data->setMismatchKanjiResultNextStage();
        data->currentAnswerLevel = level;
        data->quizAllStageNum = MismatchKanjiQuestionDataManager::mismatchKanjiQuizModeAllStageNum();
        ApplicationMemoryStorageManager::Instance().Save(
            Keys::MismatchKanjiQuestion::MISMATCH_KANJI_MODE_QUESTION_DATA, data);
    }
    return Scene::MismatchKanjiQuestion;
}

void MismatchKanjiResultBinding::LoadContinue(float)
{
    // The play data is rebuilt from the retry condition and the freshly loaded question data, and
    // replaces data as a whole. A Record() pointer fetched before this call still belongs to the
    // old play.
    const auto retry = Service().LoadRetryCondition().GetOrException();
    MismatchKanjiQuestionDataManager manager;
    manager.LoadMismatchKanjiQuestionData();
    data = manager.MismatchKanjiGameRetryStartData(*retry);
}

void MismatchKanjiResultBinding::DeleteContinueData() { Service().DeleteRetryCondition(); }

void MismatchKanjiResultBinding::SaveSuspend() { Service().SaveCondition(SuspendCondition(*data)); }

void MismatchKanjiResultBinding::DeleteSuspend() { Service().DeleteCondition(); }

std::shared_ptr<MismatchKanjiQuestionCondition> MismatchKanjiResultBinding::SuspendCondition(
    const MismatchKanjiModeResultData& source)
{
    auto condition = std::make_shared<MismatchKanjiQuestionCondition>();
    condition->ModeResultDataStageInit(source);
    condition->ModeResultDataStartInit(source);
    return condition;
}

} // namespace game
