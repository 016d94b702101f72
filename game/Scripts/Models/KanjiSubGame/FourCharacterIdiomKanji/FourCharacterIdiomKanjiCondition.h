/*
 * Carries the counters of stage and question, the limits of the current question, its blanks and
 * choices, the question order of each level and the results so far. Stage set-up writes the
 * counters and limits first and then resets the results, because these get one entry per question.
 * During play a question takes its data index from the order of its level, and the blanks,
 * choices, phase and elapsed time change around it. The inline setters store what they are given
 * without a range check, so callers keep the values valid. Stage, question and level numbers all
 * count from 0 here.
 */
#pragma once
// The play state of one run of the idiom fill-in game: handed between the menu, the game and the result
// screen, and written as its suspend and retry files (the fields in this order are the files' format).
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Framework/NullableText.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourIdiomKanjiAnswerInfo.h"
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourIdiomKanjiSelectionInfo.h"
#include "Models/KanjiSubGame/Result/IdiomResultQuestionData.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultRecordData.h"
#include "Reflection/Fields.h"

namespace game {

// The current question: first try, after one miss (choices narrowed), or the answer shown.
enum class FourKanjiQuestionAnswerPhase : std::int32_t {
    // The phase is one of the saved fields, so changing an enumerator affects how existing suspend
    // and retry files are understood. The first value is also the one a new play state starts
    // with.
    enQuestionAnswerWait = 0,
    enQuestionHintAnswerWait = 1,
    enQuestionAnswerDisp = 2
};

// Copying this class copies the shared pointer to the result record, not the record, so a copy and
// its source would write their results into the same object. Pass the shared pointer to the whole
// state around when one state is meant.
class FourCharacterIdiomKanjiCondition final {
public:
    using Base = engine::NoBase;
    using Scene = SceneTransitionManager::Scenes::Type;
    using ResultEntry = FourCharacterIdiomKanjiResultQuestionData;
    using AnswerInfo = std::shared_ptr<FourIdiomKanjiAnswerInfo>;
    using SelectionInfo = std::shared_ptr<FourIdiomKanjiSelectionInfo>;
    // Describes the members to code that walks them generically: each entry pairs a stored name
    // with a member pointer and the access it is declared with. It has to be a member function,
    // since only code inside the class may form pointers to the private fields. A new member that
    // must survive a suspend needs an entry here as well as its declaration.
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FourCharacterIdiomKanjiCondition;
        return std::tuple {Field {"sceneType", &Self::sceneType, Access::Public},
            Field {"isGameResumeMode", &Self::isGameResumeMode, Access::Private},
            Field {"currentQuestionNo", &Self::currentQuestionNo, Access::Private},
            Field {"quizStageNo", &Self::quizStageNo, Access::Private},
            Field {"currentAnswerLevel", &Self::currentAnswerLevel, Access::Private},
            Field {"questionDataNumber", &Self::questionDataNumber, Access::Private},
            Field {"questionString", &Self::questionString, Access::Private},
            Field {"allQuestionNum", &Self::allQuestionNum, Access::Private},
            Field {"answerMojiNum", &Self::answerMojiNum, Access::Private},
            Field {"answerSelectionNum", &Self::answerSelectionNum, Access::Private},
            Field {"answerLimitTime", &Self::answerLimitTime, Access::Private},
            Field {"answerPhase", &Self::answerPhase, Access::Private},
            Field {"questionAnswerPatternNo", &Self::questionAnswerPatternNo, Access::Private},
            Field {"questionPassTime", &Self::questionPassTime, Access::Private},
            Field {"answerInfoList", &Self::answerInfoList, Access::Private},
            Field {"selectionInfoList", &Self::selectionInfoList, Access::Private},
            Field {"questionSelectionStrings", &Self::questionSelectionStrings, Access::Private},
            Field {"answerLevelQuestionNumberList", &Self::answerLevelQuestionNumberList, Access::Private},
            Field {"answerLevelQuestionIndexList", &Self::answerLevelQuestionIndexList, Access::Private},
            Field {"gameResultRecordData", &Self::gameResultRecordData, Access::Private},
            Field {"gameQuestionResultList", &Self::gameQuestionResultList, Access::Private}};
    }

    // With 100 idioms per level the four levels need 400 idioms, the minimum that LoadQuestion in
    // the data manager demands of the list. Raising either constant raises that minimum too.
    static constexpr std::int32_t cQuestionLevelNum = 4;
    // Each level is a fixed range of 100 data indexes of the idiom list.
    static constexpr std::int32_t cLevelQuestionNum = 100;

    // ---- fields 2 to 14
    bool IsGameResumeMode() const { return isGameResumeMode; }
    void SetIsGameResumeMode(bool value) { isGameResumeMode = value; }
    std::int32_t CurrentQuestionNo() const { return currentQuestionNo; }
    // Counts from 0 within the stage; a stage start sets it to 0, so the fifth question is number
    // 4.
    void SetCurrentQuestionNo(std::int32_t value) { currentQuestionNo = value; }
    std::int32_t QuizStageNo() const { return quizStageNo; }
    void SetQuizStageNo(std::int32_t value) { quizStageNo = value; }
    std::int32_t CurrentAnswerLevel() const { return currentAnswerLevel; }
    // Takes the level as an index from 0 to 3. The stage table counts levels from 1, and the data
    // manager subtracts 1 before calling this.
    void SetCurrentAnswerLevel(std::int32_t value) { currentAnswerLevel = value; }
    std::int32_t QuestionDataNumber() const { return questionDataNumber; }
    void SetQuestionDataNumber(std::int32_t value) { questionDataNumber = value; }
    const std::u16string& QuestionString() const { return questionString; }
    void SetQuestionString(std::u16string value) { questionString = std::move(value); }
    std::int32_t AllQuestionNum() const { return allQuestionNum; }
    void SetAllQuestionNum(std::int32_t value) { allQuestionNum = value; }
    std::int32_t AnswerMojiNum() const { return answerMojiNum; }
    void SetAnswerMojiNum(std::int32_t value) { answerMojiNum = value; }
    std::int32_t AnswerSelectionNum() const { return answerSelectionNum; }
    void SetAnswerSelectionNum(std::int32_t value) { answerSelectionNum = value; }
    float AnswerLimitTime() const { return answerLimitTime; }
    void SetAnswerLimitTime(float value) { answerLimitTime = value; }
    FourKanjiQuestionAnswerPhase AnswerPhase() const { return answerPhase; }
    void SetAnswerPhase(FourKanjiQuestionAnswerPhase value) { answerPhase = value; }
    std::int32_t QuestionAnswerPatternNo() const { return questionAnswerPatternNo; }
    void SetQuestionAnswerPatternNo(std::int32_t value) { questionAnswerPatternNo = value; }
    float QuestionPassTime() const { return questionPassTime; }
    void SetQuestionPassTime(float value) { questionPassTime = value; }

    // ---- stage records
    // A new run: the record reset and one empty entry per question.
    void ModeResultDataStageInit();
    // The next stage: the record's stage fields reset and one empty entry per question.
    void ModeResultDataNextStageInit();
    // Although the method is const, the record it returns can be changed, because constness stops
    // at the pointer. The pointer must not be null here.
    KanjiGameResultRecordData& GetKanjiGameResultRecordDataClass() const { return *gameResultRecordData; }
    std::int32_t GetFourIdiomKanjiQuestionResultDataNum() const { return gameQuestionResultList.Count(); }
    const List<std::shared_ptr<ResultEntry>>& FourIdiomKanjiResltDataList() const { return gameQuestionResultList; }
    // The entry of a question; it throws outside the list.
    ResultEntry& GetFourIdiomKanjiQuestionResltData(std::int32_t index) const;

    // ---- blanks
    void AddQuestionAnswerInfoList(const std::u16string& correctString, std::int32_t answerPosition);
    // Releases only this list's hold on the blanks. A blank that a result entry shares stays alive
    // with its final status, so clearing for the next question does not lose the outcome of the
    // last one.
    void ResetQuestionAnswerInfoList() { answerInfoList.Clear(); }
    void SetQuestionAnswerStatus(std::int32_t listIndex, FourKanjiAnswerStatus status);
    void QuestionAnswerInfoAnswerStatusIncorrectClear();
    void QuestionAnswerInfoAnswerStatusAllClear();
    const List<AnswerInfo>& GetQuestionAnswerInfoDataList() const { return answerInfoList; }
    // Hands out the shared blank itself, so a change made through the reference also shows in a
    // result entry that holds the same blank.
    FourIdiomKanjiAnswerInfo& GetQuestionAnswerInfoClass(std::int32_t listIndex) const;
    const std::u16string& GetQuestionAnswerStringAtListIndex(std::int32_t listIndex) const;
    List<std::u16string> GetQuestionAnswerStringListData() const;
    std::int32_t GetQuestionAnswerPositionNumber(std::int32_t listIndex) const;
    // The first open blank in list order, or -1.
    std::int32_t GetQuestionAnswerMinimumPositionIndex() const;
    bool CheckAllAnswerPositionCompleted() const;
    bool CheckAllAnswerPositionCorrect() const;

    // ---- choices
    void SetQuestionSelectionStrings(const List<std::u16string>& list) { questionSelectionStrings = list; }
    const List<std::u16string>& GetQuestionSelectionStringListData() const { return questionSelectionStrings; }
    const std::u16string& GetQuestionSelectionStringAtListIndex(std::int32_t listIndex) const;
    void ClearQuestionSelectionInfoList(std::int32_t selectionNum);
    void SetQuestionSelectionInfoSelectionString(std::int32_t listIndex, const std::u16string& text);
    void SetQuestionAnswerSelectionInfo(std::int32_t selectionIndex, std::int32_t answerIndex, std::int32_t answerNumber);
    const List<SelectionInfo>& GetQuestionSelectionInfoList() const { return selectionInfoList; }

    // ---- question order
    // Each level's 100 data indexes in a new random order, every cursor at 0.
    void QuestionNumberListShuffleInit();
    // The data index at the level's cursor; the cursor moves on, back to 0 after the last.
    std::int32_t GetQuestionDataCurrentNumberAtAnswerLevel(std::int32_t levelIndex);
    // Does not compare with allQuestionNum; the caller has to notice the end of the stage. With 5
    // questions the number goes from 4 to 5, and the stage table throws when asked for question 5.
    void SetNextCurrentQuestionNo() { ++currentQuestionNo; }
    const List<List<std::int32_t>>& AnswerLevelQuestionNumberList() const { return answerLevelQuestionNumberList; }
    const List<std::int32_t>& AnswerLevelQuestionIndexList() const { return answerLevelQuestionIndexList; }

    // The braces give the scene type its zero value until a caller assigns it.
    Scene sceneType {};

private:
    void ReplaceResultEntries();

    bool isGameResumeMode = false;
    std::int32_t currentQuestionNo = 0;
    std::int32_t quizStageNo = 0;
    std::int32_t currentAnswerLevel = 0;
    std::int32_t questionDataNumber = 0;
    NullableText questionString;
    std::int32_t allQuestionNum = 0;
    std::int32_t answerMojiNum = 0;
    std::int32_t answerSelectionNum = 0;
    // Seconds, kept as a float although the stage table holds whole numbers; the data manager
    // converts them, so 30 becomes 30.0.
    float answerLimitTime = 0;
    FourKanjiQuestionAnswerPhase answerPhase = FourKanjiQuestionAnswerPhase::enQuestionAnswerWait;
    std::int32_t questionAnswerPatternNo = 0;
    float questionPassTime = 0;
    // The blanks are held by shared pointer so that result entries can refer to the same objects.
    List<AnswerInfo> answerInfoList;
    List<SelectionInfo> selectionInfoList;
    List<std::u16string> questionSelectionStrings;
    // The outer list is indexed by level from 0, and each inner list is that level's shuffled
    // order.
    List<List<std::int32_t>> answerLevelQuestionNumberList;
    // One cursor per level, under the same index as the orders above. Orders and cursors are both
    // saved fields and belong together: an order restored without its cursor would start again
    // with idioms already asked.
    List<std::int32_t> answerLevelQuestionIndexList;
    // Created with the state, so the getter that dereferences it works on a new object before any
    // stage has been set up.
    std::shared_ptr<KanjiGameResultRecordData> gameResultRecordData = std::make_shared<KanjiGameResultRecordData>();
    List<std::shared_ptr<ResultEntry>> gameQuestionResultList;
};

} // namespace game
