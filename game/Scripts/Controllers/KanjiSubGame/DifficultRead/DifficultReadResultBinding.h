#pragma once
// The result bindings of the difficult-reading games: writing (3, 4, 5, scene 412) and kana choice
// (8, 9, 10, scene 415). Rows show the question sentence with the reading in blue, with furigana.
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"
#include "Managers/Storage/Key.h"

#include <memory>

namespace game {

class DifficultReadQuestionCondition;
class DifficultReadChoiceQuestionCondition;

template <class Condition>
class DifficultReadResultBinding final : public KanjiGameResultBinding {
public:
    explicit DifficultReadResultBinding(Enums::KanjiGameType gameType) : type(gameType) {}

    void Initialize(KanjiGameResultRows& rows, bool isResume) override;
    std::shared_ptr<KanjiGameResultRecordData> Record() const override;
    KanjiGameResultStage Stage() const override;
    Scene PrepareNextStage(bool isRetryStart) override;
    void LoadContinue(float runPlayTime) override;
    void DeleteContinueData() override;
    void SaveSuspend() override;
    void DeleteSuspend() override;

private:
    Enums::KanjiGameType type;
    std::shared_ptr<Condition> state;
};

// Puts the six games into the result-binding table.
void RegisterDifficultReadResultBindings();

} // namespace game
