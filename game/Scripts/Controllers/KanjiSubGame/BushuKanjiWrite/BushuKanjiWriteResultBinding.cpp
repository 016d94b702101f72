#include "Controllers/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteResultBinding.h"

#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteModeDataManager.h"
#include "Services/KanjiSubGame/BushuKanjiWriteQuestionTransactionService.h"

namespace game {
namespace {
using AnswerType = BushuKanjiWriteAnswerType;

BushuKanjiWriteQuestionTransactionService& Service()
{
    return *ApplicationComponentManager::Instance().Get<BushuKanjiWriteQuestionTransactionService>();
}
} // namespace

std::u16string BushuKanjiWriteResultBinding::RowText(const BushuKanjiWriteResultQuestionData& entry)
{
    std::u16string text;
    for (const auto& info : entry.GetQuestionAnswerInfoDataList()) {
        const std::u16string kanji = info->GetAnswerStringWithoutTag();
        text += info->AnswerStatus() == BushuKanjiAnswerStatus::enBushuKanjiAnswerCorrect
            ? u"<color=blue>" + kanji + u"</color>"
            : kanji;
    }
    return text;
}

int BushuKanjiWriteResultBinding::RowMark(const BushuKanjiWriteResultQuestionData& entry)
{
    switch (entry.answerType) {
    case AnswerType::eNormalCorrect: return 0;
    case AnswerType::eHintCorrect: return 1;
    default: return 2;
    }
}

void BushuKanjiWriteResultBinding::Initialize(KanjiGameResultRows& rows, bool)
{
    BushuKanjiWriteModeDataManager manager;
    manager.LoadQuestionConditionData();
    condition = manager.GetBushuKanjiWriteConditionClass();
    for (const auto& entry : condition->BushuKanjiWriteResultDataList()) {
        rows.texts.push_back(RowText(*entry));
        rows.marks.push_back(RowMark(*entry));
    }
}

std::shared_ptr<KanjiGameResultRecordData> BushuKanjiWriteResultBinding::Record() const
{
    return condition->GetKanjiGameResultRecordDataClass();
}

KanjiGameResultStage BushuKanjiWriteResultBinding::Stage() const
{
    const KanjiGameResultRecordData& record = *Record();
    KanjiGameResultStage stage;
    stage.title = TextFormat::Format(u"<b>部首から書き取り ステージ{0}</b>", condition->CurrentStageNo() + 1);
    stage.allQuestionNum = condition->AllQuestionNum();
    stage.currentStageNo = condition->CurrentStageNo() + 1;
    stage.stageCount = BushuKanjiWriteStage::cBushuKanjiWriteStageMax;
    stage.isStageCleared = record.IsStageCleared();
    stage.stampIndex = record.stampImageIndex(true);
    return stage;
}

// After a continue the replay state was loaded as it stands: it is only stored for the game.
KanjiGameResultBinding::Scene BushuKanjiWriteResultBinding::PrepareNextStage(bool isRetryStart)
{
    if (!isRetryStart) {
        BushuKanjiWriteModeDataManager manager;
        manager.LoadQuestion();
        manager.SetQuestionCondition(condition);
        manager.BushuKanjiWriteQuestionModeStageStartInit(condition->CurrentStageNo() + 1, false);
    }
    BushuKanjiWriteModeDataManager::SaveQuestionConditionData(condition);
    return Scene::BushuNameWriteQuestion;
}

// The replay starts with the play time stored in the snapshot, taken when the failed stage began.
void BushuKanjiWriteResultBinding::LoadContinue(float)
{
    condition = Service().LoadRetryCondition().GetOrException();
    condition->SetIsGameResumeMode(false);
    BushuKanjiWriteModeDataManager::SaveQuestionConditionData(condition);
}

void BushuKanjiWriteResultBinding::DeleteContinueData() { Service().DeleteRetryCondition(); }
// Nothing to keep before the play state is taken over.
void BushuKanjiWriteResultBinding::SaveSuspend()
{
    if (condition)
        Service().SaveCondition(condition);
}
void BushuKanjiWriteResultBinding::DeleteSuspend() { Service().DeleteCondition(); }

} // namespace game
