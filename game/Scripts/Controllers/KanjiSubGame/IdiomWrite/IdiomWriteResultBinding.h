#pragma once
// The result bindings of the idiom writing games (14 and 17): rows show the idiom with its blanks in
// blue; a challenge stage is one of 30 (20) and leads on or to a paid continue from the stage's retry
// snapshot; a practice play shows its tab and goes back to its menu. The bonuses of the result screen
// (100 for a stage all right, in practice 20 more per right answer on the third tab) are given once,
// not again when the screen is reopened from a suspend file.
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteGames.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"

#include <memory>

namespace game {

template <class Condition>
class IdiomWriteResultBinding final : public KanjiGameResultBinding {
public:
    using Screens = IdiomWriteScreens<Condition>;
    static constexpr int AllRightBonus = 100;
    static constexpr int AdvancedBonusPerAnswer = 20; // per right answer of an advanced practice

    void Initialize(KanjiGameResultRows& rows, bool isResume) override;
    std::shared_ptr<KanjiGameResultRecordData> Record() const override;
    KanjiGameResultStage Stage() const override;
    KanjiGameResultPractice Practice() const override;
    Scene PrepareNextStage(bool isRetryStart) override;
    void LoadContinue(float runPlayTime) override;
    void DeleteContinueData() override;
    void SaveSuspend() override;
    void DeleteSuspend() override;

    // The bonuses the result screen adds to a finished stage.
    static void AddResultBonus(Condition& condition);

private:
    std::shared_ptr<Condition> state;
};

// Puts both games into the result-binding table.
void RegisterIdiomWriteResultBindings();

} // namespace game
