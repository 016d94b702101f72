#pragma once
// What the result bindings of the writing games on the question screen (the tour of Japan, warlord
// names) share: the play state popped from its key, one row per written answer, the next stage
// (the stage as it ended kept as the continue file) on the game's scene, the continue replay and
// the suspend file. Service is the game's transaction service (no game-type argument).
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"
#include "Controllers/KanjiSubGame/Result/ResultRowText.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Key.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"

#include <memory>

namespace game {

template <class Condition, class Service>
class WriteStageResultBinding : public KanjiGameResultBinding {
public:
    WriteStageResultBinding(const Key& stateKey, Scene questionScene) : key(stateKey), scene(questionScene) {}

    void Initialize(KanjiGameResultRows& rows, bool) override
    {
        state = ApplicationMemoryStorageManager::Instance().PopLoad<std::shared_ptr<Condition>>(key).GetOrException();
        AddWriteAnswerRows(rows, state->writeQuestionAnswers);
    }
    std::shared_ptr<KanjiGameResultRecordData> Record() const override
    {
        return state->questionResultData->getGameResultRecordDataClass();
    }
    Scene PrepareNextStage(bool) override
    {
        TransactionService()->SaveContinueCondition(state);
        state->SetResultNextStage();
        ApplicationMemoryStorageManager::Instance().Save(key, state);
        return scene;
    }
    void LoadContinue(float runPlayTime) override
    {
        state = TransactionService()->LoadContinueCondition().GetOrException();
        Record()->SetTotalPlayTime(runPlayTime);
    }
    void DeleteContinueData() override { TransactionService()->DeleteContinueCondition(); }
    void SaveSuspend() override { TransactionService()->SaveCondition(state); }
    void DeleteSuspend() override { TransactionService()->DeleteCondition(); }

protected:
    static std::shared_ptr<Service> TransactionService() { return ApplicationComponentManager::Instance().Get<Service>(); }

    std::shared_ptr<Condition> state;

private:
    const Key& key;
    Scene scene;
};

} // namespace game
