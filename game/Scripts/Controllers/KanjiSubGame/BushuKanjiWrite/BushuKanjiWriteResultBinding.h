#pragma once
// Writing kanji from a radical on the result screen: one row per question, its cells' kanji in order
// with those written correctly in blue; ten stages. The next stage is prepared on the play state
// itself, a continue replays the failed stage from its retry snapshot.
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteCondition.h"

#include <memory>

namespace game {

class BushuKanjiWriteResultBinding final : public KanjiGameResultBinding {
public:
    // The row of one question: each cell's kanji, in blue when written correctly.
    static std::u16string RowText(const BushuKanjiWriteResultQuestionData& entry);
    static int RowMark(const BushuKanjiWriteResultQuestionData& entry);

    void Initialize(KanjiGameResultRows& rows, bool isResume) override;
    std::shared_ptr<KanjiGameResultRecordData> Record() const override;
    KanjiGameResultStage Stage() const override;
    Scene PrepareNextStage(bool isRetryStart) override;
    void LoadContinue(float runPlayTime) override;
    void DeleteContinueData() override;
    void SaveSuspend() override;
    void DeleteSuspend() override;

private:
    std::shared_ptr<BushuKanjiWriteCondition> condition;
};

} // namespace game
