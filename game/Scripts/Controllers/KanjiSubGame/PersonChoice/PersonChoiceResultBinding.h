#pragma once
// The result binding of the person choice games (11, 12, 13, scene 416): runs of 20 stages for prime
// ministers and grand champions, 8 for shoguns. Rows show the sentence with the name in blue.
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"

#include <memory>

namespace game {

class PersonChoiceQuestionCondition;

class PersonChoiceResultBinding final : public KanjiGameResultBinding {
public:
    explicit PersonChoiceResultBinding(Enums::KanjiGameType gameType) : type(gameType) {}

    void Initialize(KanjiGameResultRows& rows, bool isResume) override;
    std::shared_ptr<KanjiGameResultRecordData> Record() const override;
    KanjiGameResultStage Stage() const override;
    Scene PrepareNextStage(bool isRetryStart) override;
    void LoadContinue(float runPlayTime) override;
    void DeleteContinueData() override;
    void SaveSuspend() override;
    void DeleteSuspend() override;

    // Puts the three games into the result-binding table.
    static void Register();

private:
    Enums::KanjiGameType type;
    std::shared_ptr<PersonChoiceQuestionCondition> state;
};

} // namespace game
