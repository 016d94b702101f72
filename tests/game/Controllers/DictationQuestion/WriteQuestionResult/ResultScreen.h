#pragma once
// The result screen in a headless game, opened the way the question screen or the memory question
// opens it, over a play state made of real questions; the screens it leads to are test screens.
#include "AnalyticsClient.h"
#include "Commons/Enums.h"
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultSceneStateController.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "game/Support/GameWorld.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace game::test {

class ResultScreen {
public:
    using Scenes = SceneTransitionManager::Scenes;

    // The scenes shown by test screens; the others are the game's own.
    explicit ResultScreen(std::initializer_list<Scenes::Type> testScreens = {Scenes::Type::Title,
                              Scenes::Type::WriteQuestion, Scenes::Type::ScoreRanking,
                              Scenes::Type::DictationReviewQuestionMenu});
    ~ResultScreen();

    GameWorld world;
    std::unique_ptr<platform::AnalyticsClient> analytics;

    // A finished test: one read question per readRights entry (right or not), then one write question
    // per writeRights entry, each a different question of level 3; 15 s per right answer.
    static std::shared_ptr<DictationQuestionCondition> Play(
        Enums::Category category, const std::vector<bool>& readRights, const std::vector<bool>& writeRights);
    // Stores the play state (and the flags when set) and slides to the result screen.
    ResultSceneStateController& Open(
        const std::shared_ptr<DictationQuestionCondition>& condition, bool isResume = false, bool isCheck = false);
    ResultSceneStateController& screen() const;
    static void HideAds();
    int GameOverEvents() const;
};

} // namespace game::test
