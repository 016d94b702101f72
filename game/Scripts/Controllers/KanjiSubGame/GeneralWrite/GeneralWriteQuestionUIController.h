#pragma once
// The warlord-name writing game on the dictation question screen: the name of a warlord of the
// Sengoku period that a sentence describes is written in kanji. Five questions a stage, 20 points
// each; stages 1-6, 7-12 and 13 on draw from the first, second and last third of the list.
#include "Controllers/KanjiSubGame/Common/WriteStageScreen.h"
#include "Models/KanjiSubGame/GeneralWrite/GeneralWriteQuestionCondition.h"
#include "Services/KanjiSubGame/GeneralWriteQuestionTransactionService.h"

namespace game {

class GeneralWriteQuestionUIController
    : public WriteStageScreen<GeneralWriteQuestionCondition, SceneTransitionManager::Scenes::Type::GeneralWriteQuestion> {
public:
    static constexpr const char16_t* GameName = u"戦国武将書き取り";

    std::shared_ptr<GeneralWriteQuestionCondition> NewPlayState() const
    {
        return std::make_shared<GeneralWriteQuestionCondition>();
    }
    void InitializeLoaded(std::shared_ptr<GeneralWriteQuestionCondition> state) { Initialize(std::move(state)); }
    void Initialize(std::shared_ptr<GeneralWriteQuestionCondition> state);

    void LoadQuestion() override;
    void SettingQuestionIndex() override;
    void SetTitle() override;
    void ReturnMenu() override;

protected:
    const Key& PlayStateKey() const override { return Keys::GeneralWrite::QUESTION_CONDITION; }
    void SaveSuspend() override { gwqTransactionService->SaveCondition(playState); }
    void DeleteSuspend() override { gwqTransactionService->DeleteCondition(); }

private:
    std::shared_ptr<GeneralWriteQuestionTransactionService> gwqTransactionService;
};

} // namespace game
