#pragma once
// The shared result screen of the sub-games: the finished stage's record, one row per question with
// its judge mark, the stamp with its sound, the miles and coins it pays, and the ways on: the next
// stage, a paid continue of a failed stage, or the exit to the ranking (or the practice menu) after
// the end-of-play update. What differs by game comes from the game's result binding; a game without
// one shows as not yet available and leads back to the sub-game menu.
#include "Commons/Enums.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Managers/SceneTransitionManager.h"
#include "Sprites/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class AndroidBackKeyButton;
class KanjiGameInformationBarController;
class KanjiGamePlayRecordData2;
class KanjiGamePlayRecordService;

class KanjiGameResultController : public CustomBehaviour {
public:
    using Scene = SceneTransitionManager::Scenes::Type;
    using Transition = SceneTransitionManager::TransitionType::Type;

    static constexpr int AllStageClearedMile = 200;
    struct StampAward {
        int mile;
        int coin;
    };
    // By stamp index pair (0-1, 2-3, ... 8-9), the best stamp first.
    static constexpr StampAward StampAwards[] = {{16, 2}, {14, 2}, {12, 1}, {10, 1}, {8, 0}};

    engine::Ref<KanjiGameInformationBarController> informationBarController;
    engine::Ref<engine::Text> modeTitleText;
    engine::Ref<engine::Text> playTimeText;
    engine::Ref<engine::Text> correctNumText;
    engine::Ref<engine::Text> scoreValueText;
    engine::Ref<engine::Text> bonusScoreText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> mileText;
    engine::Ref<engine::Text> totalScoreText;
    engine::Ref<engine::GameObject> stampImageObject;
    engine::Ref<engine::Image> stampImage;
    // The grade written in the stamp, by stamp index; the all-clear grade last.
    engine::Ref<engine::Text> stampText;
    std::vector<std::u16string> stampLabels;
    // By stamp index 0 to 9.
    std::vector<engine::SpritePtr> stampSprits;
    engine::SpritePtr allClearStamp;
    engine::Ref<engine::Text> nextButtonText;
    engine::Ref<engine::GameObject> nextAdInfoObj;
    engine::Ref<AndroidBackKeyButton> nextAndroidBack;
    engine::Ref<engine::GameObject> exitButtonObj;
    engine::Ref<engine::GameObject> exitAdInfoObj;
    engine::Ref<engine::GameObject> nextButtonObj;
    engine::Ref<engine::GameObject> continueButtonObj;
    engine::Ref<engine::Text> continueUseCoinText;
    engine::Ref<engine::GameObject> maskImageView;
    // Shown in place of the result for a game whose result binding is not there.
    engine::Ref<engine::GameObject> notAvailableObj;

    std::function<void(KanjiGameResultController&)> NetworkUnavailableHandler;

    // Takes the game type and the play state over and fills the rows, then resultRecordInit.
    void Initialize();
    void resultRecordInit();
    void ShowStamp(std::function<void()> callback);
    void changeScreenUIDisable(bool isDisable);
    void AddMileAndCoinAsStamp();
    void SetViewCoinMile();

    void OnClickNextSceneButton();
    void OnClickContinueButton();
    void OnClickExitButton();
    void DeleteContinueData();
    void GoToRanking();
    // The way out of a practice play: to the game's practice menu, without the interstitial.
    void WriteQuestionNormalNextScene(Enums::KanjiGameType type);
    // The end-of-play update: play totals, highest stage, ranking row or practice records; once.
    void gameResultDataSave();
    void LoadScene(Scene scene, bool isAdditive, Transition direction);

    const std::vector<std::u16string>& questionTextList() const { return rows.texts; }
    const std::vector<int>& questionCorrectTypeList() const { return rows.marks; }
    bool IsRubyInQuestionText() const { return rows.isRuby; }
    const std::vector<std::string>& questionSpritePathList() const { return rows.spritePaths; }

    bool IsAvailable() const { return binding != nullptr; }
    Enums::KanjiGameType KanjiGameType() const { return kanjiGameType; }
    const std::shared_ptr<KanjiGameResultRecordData>& ResultRecordData() const { return resultRecordData; }
    int StampIndex() const { return stampIndex; }
    int CurrentStageNo() const { return currentStageNo; }
    bool IsAllStageCleared() const { return isAllStageCleared; }
    bool IsNextStageEnable() const { return isNextStageEnable; }
    bool IsResume() const { return isResume; }
    bool IsLeaving() const { return isLeaving; }
    int GetCoinNum() const { return getCoinNum; }
    int GetMileNum() const { return getMileNum; }

protected:
    void OnAppPause(bool pause) override;

private:
    engine::Routine StartStampImageVisibleAction(std::function<void()> callback);
    void ShowNotAvailable();
    void SetButtons();
    void ShowStampGrade();
    void LeaveToRankingOrPracticeMenu();
    void ReportExit();
    void RecordGameResult(KanjiGamePlayRecordData2& gameRecord);
    void RecordAroundJapan(KanjiGamePlayRecordData2& gameRecord);
    void RecordIdiomWritePractice();
    void EnterRanking();
    static bool IsTypeInRange(Enums::KanjiGameType type);

    std::shared_ptr<KanjiGameResultBinding> binding;
    KanjiGameResultRows rows;
    KanjiGameResultStage stage;
    std::shared_ptr<KanjiGamePlayRecordService> kanjiGameRecordService;
    std::shared_ptr<KanjiGameResultRecordData> resultRecordData;
    Enums::KanjiGameType kanjiGameType = Enums::KanjiGameType::CrossKanjiQuiz;
    bool isAllStageCleared = false;
    bool isRetryStart = false;
    int stampIndex = -1;
    bool isNextStageEnable = false;
    bool isResume = false;
    // Set once the screen has started to leave: no second way out, no suspend file of a left result.
    bool isLeaving = false;
    // The end-of-play update runs once per finished run.
    bool isResultDataSaved = false;
    int getCoinNum = 0;
    int getMileNum = 0;
    int currentStageNo = 0;
    int allQuestionNum = 0;
};

} // namespace game
