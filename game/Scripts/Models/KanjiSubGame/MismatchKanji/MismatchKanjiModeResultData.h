#pragma once
// The odd-one-out puzzle's in-play data: the stage and question in play, the grid's cells, the answer
// counts, the run's result model, and per answer level the shuffled order of its pairs with the
// pick-up index of the next one. It travels between the menu, the puzzle and the result screen in the
// application memory store; the savable mirror is MismatchKanjiQuestionCondition.
#include <cstdint>
#include <memory>
#include <string>

#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionData.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"
#include "Models/KanjiSubGame/Result/MismatchKanjiResultQuestionData.h"

namespace game {

class MismatchKanjiQuestionDataManager;

class MismatchKanjiModeResultData final {
public:
    static constexpr std::int32_t GridKanjiNum = 25;
    static constexpr std::int32_t StageQuestionNum = 5;

    // Run start: question 0, level 0, questionNum questions per stage, a fresh result model.
    void MismatchKanjiResultStartInit(std::int32_t questionNum);
    void SetResultStartInit(std::int32_t questionNum);
    // Copies of the first levelCount shuffled orders, and a pick-up index 0 per level.
    void SetShuffledQuestionCorrectKanjiList(const List<List<std::int32_t>>& lists, std::int32_t levelCount);
    // Stage start (nothing on a resume): the five entries of the stage, its fields cleared.
    void CurrentQuestionStartInit(const MismatchKanjiQuestionDataManager& manager, bool isResumeStart);
    // The current question's pair at the level's pick-up index; its counters reset.
    void CurrentQuestionInfoInit(const MismatchKanjiQuestionDataManager& manager, std::int32_t answerLevel);
    // The next question, and the pick-up index of the current level.
    void setNextCurrentQuestionNo();
    // The pick-up index of the current level moves on, back to 0 after the level's last pair.
    void SetNextQuestionKanjiListIndex();
    void setMismatchKanjiResultNextStage();
    void IncSelectedAnswerCount() { ++selectedAnswerCount; }
    // True once every target is found; a find before that while answering freely counts in answerKanjiCount.
    bool setQuestionCorrectResult(bool isAnswerDisp);

    std::shared_ptr<MismatchKanjiResultQuestionData> CurrentEntry() const { return Entry(currentQuestionNo); }
    std::shared_ptr<MismatchKanjiResultQuestionData> Entry(std::int32_t questionNo) const;
    std::u16string currentQuestionCorrectString() const;
    std::u16string currentQuestionFakeString() const;
    const std::shared_ptr<KanjiGameResultRecordData>& Record() const
    {
        return questionResultListData->getGameResultRecordDataClass();
    }

    void SetQuestionSelectionTypeList(const List<std::int32_t>& list) { selectionTypeList = list; }
    void SetQuestionSelectionStatusList(const List<std::int32_t>& list) { selectionStatusList = list; }
    void SetQuestionKanjiIndexList(const List<std::int32_t>& list) { questionKanjiIndexList = list; }
    void SetSelectionStatusAtIndex(std::int32_t listIndex, std::int32_t status) { selectionStatusList.Set(listIndex, status); }
    std::int32_t GetSelectionStatusAtIndex(std::int32_t listIndex) const { return selectionStatusList[listIndex]; }
    const List<std::int32_t>& getQuestionKanjiListData(std::int32_t level) const { return questionKanjiNumberList[level]; }

    bool isGameResumeMode = false;
    std::int32_t currentQuestionNo = 0;
    std::int32_t currentAnswerLevel = 0;
    std::int32_t allQuestionNum = 0;
    List<std::int32_t> selectionTypeList;
    List<std::int32_t> selectionStatusList;
    MismatchKanjiQuestionAnswerPhase answerPhase = MismatchKanjiQuestionAnswerPhase::enQuestionAnswerWait;
    std::int32_t questionKanjiNum = 0;
    std::int32_t answerKanjiNum = 0;
    std::int32_t answerKanjiCount = 0;
    std::int32_t selectedAnswerCount = 0;
    float questionPassTime = 0;
    bool isQuestionTimerStopped = false;
    std::shared_ptr<KanjiGameResultData> questionResultListData = std::make_shared<KanjiGameResultData>();
    List<List<std::int32_t>> questionKanjiNumberList;
    List<std::int32_t> questionKanjiIndexList;
    std::int32_t quizAllStageNum = 0;
    std::int32_t quizStageNo = 0;
    std::int32_t quizCorrectKanjiNum = 0;
    bool isNextStageEnabled = false;
    bool isAllStageClear = false;
    SceneTransitionManager::Scenes::Type sceneType {};
};

} // namespace game
