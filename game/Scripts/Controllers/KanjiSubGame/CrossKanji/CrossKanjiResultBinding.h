#pragma once
// The cross-kanji puzzle on the shared result screen: the in-play data read (left in the store), one
// row per answered question (the cross's two words with the answer in blue), the next stage drawn from
// the run's shuffled level lists, the paid continue from the retry snapshot, and the suspend file built
// from the in-play data while the app is paused here.
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"

#include <memory>

namespace game {

class CrossKanjiModeResultData;
class CrossKanjiQuestionCondition;

class CrossKanjiResultBinding final : public KanjiGameResultBinding {
public:
    void Initialize(KanjiGameResultRows& rows, bool isResume) override;
    std::shared_ptr<KanjiGameResultRecordData> Record() const override;
    KanjiGameResultStage Stage() const override;
    Scene PrepareNextStage(bool isRetryStart) override;
    void LoadContinue(float runPlayTime) override;
    void DeleteContinueData() override;
    void SaveSuspend() override;
    void DeleteSuspend() override;

    // The suspend file's play state for the in-play data as the result screen shows it: the stage's
    // numbers and lists, the whole record and the answered entries.
    static std::shared_ptr<CrossKanjiQuestionCondition> ResultCondition(const CrossKanjiModeResultData& data);

private:
    std::shared_ptr<CrossKanjiModeResultData> data;
};

} // namespace game
