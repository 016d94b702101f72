#pragma once
// What one sub-game gives the shared result screen: it takes over the game's play state and makes
// the result rows, describes the stage shown, moves the play state on to the next stage or back to
// the start of a failed one, and keeps the game's continue and suspend files.
#include "Commons/Enums.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultRecordData.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The result list: one text (with colour and furigana markup), one judge mark per question
// (0 correct, 1 correct with help, 2 otherwise) and, for games with pictures, one picture path.
struct KanjiGameResultRows {
    std::vector<std::u16string> texts;
    std::vector<int> marks;
    bool isRuby = false;
    std::vector<std::string> spritePaths;
};

// The stage as the screen shows it.
struct KanjiGameResultStage {
    std::u16string title;
    int allQuestionNum = 0;
    int currentStageNo = 0;
    // The number of the last stage; a cleared stage of that number ends the run. 0 for none (practice).
    int stageCount = 0;
    bool isStageCleared = false;
    int stampIndex = -1;
    bool isPractice = false;
};

// What the end-of-play update keeps of a practice play: the tour's category and difficulty (its
// best score), the idiom-writing block (its grid record).
struct KanjiGameResultPractice {
    Enums::AroundJapanCategory aroundJapanCategory = Enums::AroundJapanCategory::Charange;
    Enums::Difficulty difficulty = Enums::Difficulty::Beginner;
    int levelTabIndex = 0;
    int menuBlockIndex = 0;
};

class KanjiGameResultBinding {
public:
    using Scene = SceneTransitionManager::Scenes::Type;

    virtual ~KanjiGameResultBinding() = default;

    // Takes the game's play state out of the application memory store (the get-or-throw error when
    // the game stored none) and fills the rows; isResume: the screen was reopened from a suspend file.
    virtual void Initialize(KanjiGameResultRows& rows, bool isResume) = 0;
    // The record of the play state taken over (after a continue: of the replayed one).
    virtual std::shared_ptr<KanjiGameResultRecordData> Record() const = 0;
    virtual KanjiGameResultStage Stage() const = 0;
    virtual KanjiGameResultPractice Practice() const { return {}; }

    // Moves the play state on to the next stage (after a continue only what the replay needs),
    // stores it for the game's scene and returns that scene.
    virtual Scene PrepareNextStage(bool isRetryStart) = 0;
    // Replaces the play state by the one saved when the failed stage began (the get-or-throw error
    // without one); the run's play time so far goes on with it as the game's rules say.
    virtual void LoadContinue(float runPlayTime) = 0;
    // The continue or retry file, on the way out.
    virtual void DeleteContinueData() = 0;
    // The suspend file while the app is paused on the result screen.
    virtual void SaveSuspend() = 0;
    virtual void DeleteSuspend() = 0;
};

} // namespace game
