#pragma once
// The writing tour of Japan on the dictation question screen: the name of a prefecture, a capital or
// a station is written in kanji or kana. The challenge mixes all thirteen categories over 30 stages
// with the difficulty rising; a practice plays one category at one difficulty, and at Advanced each
// right answer earns its points again as a bonus.
#include "Controllers/KanjiSubGame/Common/WriteStageScreen.h"
#include "Models/KanjiSubGame/AroundJapan/AroundJapanQuestionCondition.h"
#include "Services/KanjiSubGame/AroundJapanQuestionTransactionService.h"

namespace game {

class AroundJapanQuestionUIController
    : public WriteStageScreen<AroundJapanQuestionCondition, SceneTransitionManager::Scenes::Type::AroundJapanQuestion> {
public:
    // A new run of the category and difficulty the tour's menu chose.
    std::shared_ptr<AroundJapanQuestionCondition> NewPlayState() const;
    void InitializeLoaded(std::shared_ptr<AroundJapanQuestionCondition> state) { Initialize(std::move(state)); }
    void Initialize(std::shared_ptr<AroundJapanQuestionCondition> state);

    // The category's list at the run's difficulty (the challenge: all categories' lists joined);
    // five questions a stage, or all of a shorter list. An empty list is refused.
    void LoadQuestion() override;
    void SettingQuestionIndex() override;
    void SetTitle() override;
    void SetDescription() override;
    void VirtualRightedAnswerProcess() override;
    void ReturnMenu() override;

protected:
    const Key& PlayStateKey() const override { return Keys::AroundJapan::QUESTION_CONDITION; }
    void SaveSuspend() override { ajTransactionService->SaveCondition(playState); }
    void DeleteSuspend() override { ajTransactionService->DeleteCondition(); }

private:
    std::shared_ptr<AroundJapanQuestionTransactionService> ajTransactionService;
};

} // namespace game
