#pragma once
// A small sub-game for the result and ranking screens: its play state is a result model with a
// stage number and one answer per question, kept under a key of its own; its "files" are kept in
// memory, counting the screen's calls. TestGame plays one stage into it as a game would.
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"
#include "Managers/Storage/Key.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultRecordData.h"

#include <memory>
#include <string>
#include <vector>

namespace game::test {

struct TestGameKeys final {
    static inline const Key QUESTION_CONDITION = Key::Of<TestGameKeys>(u"QUESTION_CONDITION");
};

struct TestGameAnswer {
    std::u16string text;
    bool isRight = false;
    bool isUseHint = false;
};

struct TestGamePlayState {
    std::shared_ptr<KanjiGameResultRecordData> record = std::make_shared<KanjiGameResultRecordData>();
    int currentStageNo = 1;
    int questionMaxCount = 5;
    std::vector<TestGameAnswer> answers;
    bool isRuby = false;
    bool isPractice = false;
    KanjiGameResultPractice practice;

    std::shared_ptr<TestGamePlayState> Copy() const;
};

// The game's in-memory files and what the screen asked of them.
struct TestGameFiles {
    static inline std::shared_ptr<TestGamePlayState> suspend;
    static inline std::shared_ptr<TestGamePlayState> continueState;
    static inline int suspendSaves = 0;
    static inline int suspendDeletes = 0;
    static inline int continueDeletes = 0;
    static void Reset();
};

class TestGameBinding final : public KanjiGameResultBinding {
public:
    static constexpr int StageCount = 3;
    static constexpr Scene GameScene = Scene::AntonymQuestion;

    void Initialize(KanjiGameResultRows& rows, bool isResume) override;
    std::shared_ptr<KanjiGameResultRecordData> Record() const override { return state->record; }
    KanjiGameResultStage Stage() const override;
    KanjiGameResultPractice Practice() const override { return state->practice; }
    Scene PrepareNextStage(bool isRetryStart) override;
    void LoadContinue(float runPlayTime) override;
    void DeleteContinueData() override;
    void SaveSuspend() override;
    void DeleteSuspend() override;

private:
    std::shared_ptr<TestGamePlayState> state;
};

// Plays a stage as the games do: per answer the clear points, points, correct count and time, then
// the stage end; the stage counts as reached when it is cleared.
void PlayStage(TestGamePlayState& state, const std::vector<TestGameAnswer>& answers, float secondsPerAnswer = 2.5f);

} // namespace game::test
