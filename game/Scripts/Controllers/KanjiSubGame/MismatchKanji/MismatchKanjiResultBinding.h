#pragma once
// What the result screen does for the odd-one-out puzzle: it takes over the in-play data, lists each
// question's target in blue beside four of its look-alikes, moves the play on to the next stage's
// level, replays a failed stage from its retry file, and saves the suspend file in the puzzle's form.
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiModeResultData.h"

#include <memory>

namespace game {

class MismatchKanjiQuestionCondition;

class MismatchKanjiResultBinding final : public KanjiGameResultBinding {
public:
    void Initialize(KanjiGameResultRows& rows, bool isResume) override;
    std::shared_ptr<KanjiGameResultRecordData> Record() const override { return data->Record(); }
    KanjiGameResultStage Stage() const override;
    Scene PrepareNextStage(bool isRetryStart) override;
    // The replay starts with the play time its retry file holds.
    void LoadContinue(float runPlayTime) override;
    void DeleteContinueData() override;
    void SaveSuspend() override;
    void DeleteSuspend() override;

    // The savable form of the in-play data, with its whole record.
    static std::shared_ptr<MismatchKanjiQuestionCondition> SuspendCondition(const MismatchKanjiModeResultData& data);

private:
    std::shared_ptr<MismatchKanjiModeResultData> data;
};

} // namespace game
