#pragma once
// The in-play data of a cross-kanji run, handed between the sub-game menu, the puzzle screen and the
// result screen through the application memory store (never written to a file): the stage's questions
// and where the current one stands, the run's result model, the shuffled level lists with their
// pick-up indexes, and the stage numbers.
#include <cstdint>
#include <memory>
#include <string>

#include "Framework/List.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionData.h"
#include "Models/KanjiSubGame/Result/CrossKanjiResultQuestionData.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"

namespace game {

class CrossKanjiModeResultData final {
public:
    static constexpr std::int32_t LevelNum = CrossKanjiQuestionValidation::LevelNum;

    std::int32_t currentQuestionNo = 0;
    std::int32_t currentAnswerLevel = 0;
    std::int32_t allQuestionNum = 0;
    List<std::u16string> questionKanjiList;
    CrossKanjiQuestionAnswerPhase answerPhase = CrossKanjiQuestionAnswerPhase::enQuestionAnswerWait;
    float questionPassTime = 0;
    bool isQuestionTimerStopped = false;
    List<std::int32_t> selectionDisableButtonIndexList;
    std::shared_ptr<KanjiGameResultData> questionResultListData = std::make_shared<KanjiGameResultData>();
    List<List<std::u16string>> questionLevelKanjiList {List<std::u16string>(), List<std::u16string>(),
        List<std::u16string>(), List<std::u16string>()};
    List<std::int32_t> questionLevelKanjiIndexList;
    std::int32_t quizAllStageNum = 0;
    std::int32_t quizStageNo = 0;
    std::int32_t quizDummySelectionNum = 0;
    bool isResumeData = false;

    // Question 0 of a run of questionNum questions: the stage kanji emptied, the record zeroed and one
    // fresh entry per question.
    void crossKanjiResultStartInit(std::int32_t questionNum);
    void SetResultStartInit(std::int32_t questionNum);
    // On to the next stage: question 0, the stage number + 1, the stage fields reset, five fresh entries.
    void setCrossKanjiResultNextStage();
    const std::shared_ptr<KanjiGameResultData>& getQuestionResultData() const { return questionResultListData; }
    KanjiGameResultRecordData& Record() const { return *questionResultListData->getGameResultRecordDataClass(); }
    // The entry of a question; the argument error outside the list.
    CrossKanjiResultQuestionData& Entry(std::int32_t questionNo) const;

    // Four empty level lists and four pick-up indexes of 0.
    void initAnswerLevelShuffledKanjiList();
    void setAnswerLevelShuffledQuestionKanjiList(std::int32_t level, const List<std::u16string>& kanjiList);
    const List<std::u16string>& shuffledQuestionKanjiList(std::int32_t levelIndex) const;
    const List<std::int32_t>& getShuffledQuestionKanjiIndexList() const { return questionLevelKanjiIndexList; }
    void replaceShuffledQuestionKanjiIndex(std::int32_t levelIndex, std::int32_t kanjiIndex);
    void ClearShuffledQuestionKanjiIndex();

    void SetSelectionDisableButtonIndexList(const List<std::int32_t>& indexList);
    const List<std::int32_t>& GetSelectionDisableButtonIndexListData() const { return selectionDisableButtonIndexList; }
    void ChangeQuestionTimerStoppedFlag(bool flag) { isQuestionTimerStopped = flag; }
};

} // namespace game
