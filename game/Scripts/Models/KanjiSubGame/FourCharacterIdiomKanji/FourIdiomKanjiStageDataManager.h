#pragma once
// The built-in stage table of the idiom fill-in: 30 stages of 5 questions, each row giving the
// question's level (1 to 4), its blanks, its choice buttons and its seconds.
#include <array>
#include <cstdint>

namespace game {

struct FourIdiomKanjiQuestionListData {
    FourIdiomKanjiQuestionListData() = default;
    FourIdiomKanjiQuestionListData(std::int32_t level, std::int32_t mojiNum, std::int32_t selectionNum,
        std::int32_t limitTime)
        : answerLevel(level), answerMojiNum(mojiNum), answerSelectionNum(selectionNum), answerLimitTime(limitTime)
    {
    }

    std::int32_t answerLevel = 1;
    std::int32_t answerMojiNum = 1;
    std::int32_t answerSelectionNum = 5;
    std::int32_t answerLimitTime = 30;
};

class FourIdiomKanjiStageQuestionDataList final {
public:
    static constexpr int StageNum = 30;
    static constexpr int RowNum = StageNum * 5;
    // Row stage * 5 + question.
    static const std::array<FourIdiomKanjiQuestionListData, RowNum>& QuestionDataList();
};

class FourIdiomKanjiStageDataManager final {
public:
    static constexpr std::int32_t cFourIdiomKanjiStageQuestionNum = 5;

    // The row of a stage index and question index (both from 0); outside the table it throws.
    const FourIdiomKanjiQuestionListData& GetFourIdiomKanjiQuestionDataClass(
        std::int32_t stageNo, std::int32_t questionNo) const;
    std::int32_t GetAllStageNum() const
    {
        return static_cast<std::int32_t>(FourIdiomKanjiStageQuestionDataList::QuestionDataList().size()) /
            cFourIdiomKanjiStageQuestionNum;
    }
};

} // namespace game
