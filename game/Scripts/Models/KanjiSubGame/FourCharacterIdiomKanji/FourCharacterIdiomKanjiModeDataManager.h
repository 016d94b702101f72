#pragma once
// The data side of the idiom fill-in game: the idiom list, the stage set-up of the play state, the
// pool of wrong choices, and the play state's hand-over through the application memory store.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Framework/List.h"
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiCondition.h"
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourIdiomKanjiStageDataManager.h"
#include "Models/KanjiSubGame/Idiom/FourCharacterIdioms.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"

namespace game {

class FourCharacterIdiomKanjiModeDataManager final {
public:
    // The wrong choices are drawn from these single kanji.
    static const std::u16string_view selectionDummyKanjiStrings;

    // Loads "Json/json_yoji_jukugo"; a list too short for the four levels fails here, clearly.
    void LoadQuestion();
    // Sets up stage index startStageNo: a new run (fresh orders, reset record) when isStageFirstInit.
    void KanjiQuestionModeStageStartInit(std::int32_t startStageNo, bool isStageFirstInit);
    // The table row of the question into the play state.
    void SetFourIdiomKanjiQuestionData(std::int32_t stageNo, std::int32_t questionNo);

    const std::u16string& GetQuestionDataIdiomKanjiString(std::int32_t index) const;
    const std::u16string& GetQuestionDataIdiomReadString(std::int32_t index) const;
    const std::u16string& GetQuestionDataIdiomMeanString(std::int32_t index) const;
    // pickupNum different pool characters that are none of the answers, in draw order.
    static List<std::u16string> PickupAnswerSelectionDummyKanjiStrings(
        std::int32_t pickupNum, const List<std::u16string>& answerStrings);

    const std::shared_ptr<FourCharacterIdiomKanjiCondition>& GetFourCharacterIdiomKanjiConditionClass() const
    {
        return questionCondition;
    }
    const std::shared_ptr<KanjiGameResultData>& GetQuestionGameResultRecordDataClass() const
    {
        return questionResultListData;
    }
    const List<std::shared_ptr<FourCharacterIdiom>>& QuestionDataList() const { return fourCharacterQuestionDataList; }

    void SaveQuestionConditionData() const { SaveQuestionConditionData(questionCondition); }
    static void SaveQuestionConditionData(const std::shared_ptr<FourCharacterIdiomKanjiCondition>& condition);
    // Takes the play state out of the memory store; the error when none is there.
    void LoadQuestionConditionData();

private:
    const FourCharacterIdiom& Idiom(std::int32_t index) const;

    std::shared_ptr<FourCharacterIdiomKanjiCondition> questionCondition =
        std::make_shared<FourCharacterIdiomKanjiCondition>();
    List<std::shared_ptr<FourCharacterIdiom>> fourCharacterQuestionDataList;
    std::shared_ptr<KanjiGameResultData> questionResultListData = std::make_shared<KanjiGameResultData>();
    FourIdiomKanjiStageDataManager fourIdiomKanjiStageDataManager;
};

} // namespace game
