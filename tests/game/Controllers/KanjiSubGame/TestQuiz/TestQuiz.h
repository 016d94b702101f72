#pragma once
// A small stage quiz for the sub-game tests, built the way each game of the sub-game issues is: a
// play state saved as the game's suspend file, a start-table entry (in the family-crest game's slot,
// on its scene 420), draws from BoundedDraw, choice taps behind a QuestionInputLock, a resume past a
// judgement, and at the end of its stage the hand-over to the result screen 401 (the play state
// under its key, the game type under SELECTED_KANJI_GAME_TYPE).
#include "Commons/Enums.h"
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/KanjiSubGame/Common/QuestionInputLock.h"
#include "Data/File/FileDaoBase.h"
#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Key.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"
#include "Reflection/Fields.h"
#include "Services/KanjiSubGame/KanjiGameStartTable.h"
#include "Services/ResumeConditionOperations.h"

#include <array>
#include <memory>
#include <string>
#include <tuple>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game::test {

class TestQuizCondition final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = TestQuizCondition;
        return std::tuple {Field {"askedQuestionList", &Self::askedQuestionList, Access::Public},
            Field {"isJudging", &Self::isJudging, Access::Public},
            Field {"judgedCount", &Self::judgedCount, Access::Public},
            Field {"questionResultData", &Self::questionResultData, Access::Public},
            Field {"sceneType", &Self::sceneType, Access::Public}};
    }

    // The questions of the stage in the order asked; the last one is on screen.
    List<int> askedQuestionList;
    // An answer was judged and the end-of-question wait runs.
    bool isJudging = false;
    int judgedCount = 0;
    std::shared_ptr<KanjiGameResultData> questionResultData = std::make_shared<KanjiGameResultData>();
    SceneTransitionManager::Scenes::Type sceneType {};
};

class TestQuizConditions final : public FileDaoBase<TestQuizCondition> {
public:
    bool Crypt() const override { return true; }
    std::string FileName() const override { return "TestQuizConditions.dat"; }
};

class TestQuizTransactionService final : public ResumeConditionOperations<TestQuizConditions, false> {};

class TestQuizScreen final : public SceneStateController {
public:
    struct Question {
        const char16_t* kanji;
        std::array<const char16_t*, 2> readings;
        int right;
    };
    static constexpr Enums::KanjiGameType GameType = Enums::KanjiGameType::FamilyCrest;
    static constexpr SceneTransitionManager::Scenes::Type Scene = SceneTransitionManager::Scenes::Type::FamilyCrestQuestion;
    static constexpr int QuestionCount = 5;
    static constexpr float JudgeWaitSeconds = 1;
    static inline const Key QUESTION_CONDITION = Key(u"game::test::TestQuiz", u"QUESTION_CONDITION");
    static const std::array<Question, 6>& Questions();

    // Registers the scene and the start-table entry in the running engine; Uninstall drops the entry.
    static void Install();
    static void Uninstall();
    static KanjiGameStartEntry StartEntry();
    static void Build(engine::Scene scene);

    std::array<engine::Ref<engine::Button>, 2> choiceButtons;
    engine::Ref<engine::Text> questionText;
    std::shared_ptr<TestQuizCondition> condition;
    QuestionInputLock inputLock;

    const Question& CurrentQuestion() const;
    void OnClickChoice(int index);

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnAppPause(bool paused) override;

private:
    void StartStage();
    void ShowQuestion();
    void NextQuestion();
    void FinishStage();
};

} // namespace game::test
