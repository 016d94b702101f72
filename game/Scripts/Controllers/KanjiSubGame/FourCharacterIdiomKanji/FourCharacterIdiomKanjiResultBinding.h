#pragma once
// The idiom fill-in game on the result screen: one row per idiom with its blanks in blue; the next
// stage is set up by the game's data manager, a continue replays the failed stage from the retry file
// written when it began.
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiModeDataManager.h"

#include <memory>

namespace game {

class FourCharacterIdiomKanjiResultBinding final : public KanjiGameResultBinding {
public:
    static constexpr int StageCount = 30;

    void Initialize(KanjiGameResultRows& rows, bool isResume) override;
    std::shared_ptr<KanjiGameResultRecordData> Record() const override;
    KanjiGameResultStage Stage() const override;
    Scene PrepareNextStage(bool isRetryStart) override;
    void LoadContinue(float runPlayTime) override;
    void DeleteContinueData() override;
    void SaveSuspend() override;
    void DeleteSuspend() override;

    // The idiom with its blanked characters in blue.
    static std::u16string RowText(const FourCharacterIdiomKanjiResultQuestionData& entry);
    static int RowMark(const FourCharacterIdiomKanjiResultQuestionData& entry);

private:
    std::unique_ptr<FourCharacterIdiomKanjiModeDataManager> dataManager;
    std::shared_ptr<FourCharacterIdiomKanjiCondition> condition;
};

} // namespace game
