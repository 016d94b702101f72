#pragma once
// Loads the odd-one-out puzzle's pairs, shuffles each level's order once per run, reads the stage
// table, and rebuilds the in-play data from a retry file for a paid continue.
#include <cstdint>
#include <memory>

#include "Framework/List.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionData.h"

namespace game {

class MismatchKanjiModeResultData;
class MismatchKanjiQuestionCondition;

class MismatchKanjiQuestionDataManager final {
public:
    // Loads and checks the resource (ArgumentException for an ill-formed one).
    void LoadMismatchKanjiQuestionData();
    // Uses the given pairs in place of the resource (after the same check).
    void SetQuestionData(MismatchKanjiQuestionDataLists data);
    // Per level: 0..n-1 shuffled with one swap pass, and a pick-up index 0.
    void InitializeShuffleQuestionList();

    std::int32_t GetQuestionAnswerLevelNum() const { return data.GetMismatchKanjiQuizAnswerLevelNum(); }
    static std::int32_t mismatchKanjiQuizModeAllStageNum();
    static std::int32_t MismatchKanjiQuizModeAnswerLevel(std::int32_t stageNo);
    static std::int32_t mismatchKanjiQuizModeStageDataCorrectKanjiNum(std::int32_t stageNo);
    static std::int32_t mismatchKanjiQuizModeAnswerLimitTime(std::int32_t stageNo);

    // The target (entry 0) or look-alike (entry 1) of item number at level.
    const std::u16string& Kanji(MismatchKanjiQuestionDataListType set, std::int32_t level, std::int32_t number) const;

    // A new in-play data object that replays the stage saved in the retry file, stored under
    // "MISMATCH_KANJI_RESULT_DATA"; also returned.
    std::shared_ptr<MismatchKanjiModeResultData> MismatchKanjiGameRetryStartData(
        const MismatchKanjiQuestionCondition& condition) const;

    const List<std::int32_t>& GetShuffledKanjiNumberList(std::int32_t level) const
    {
        return answerLevelShuffleKanjiNumberList[level];
    }
    const List<List<std::int32_t>>& GetAllLevelShuffledKanjiNumberList() const { return answerLevelShuffleKanjiNumberList; }
    const MismatchKanjiQuestionDataLists& getQuestionDataClass() const { return data; }

private:
    MismatchKanjiQuestionDataLists data;
    List<List<std::int32_t>> answerLevelShuffleKanjiNumberList;
    List<std::int32_t> answerLevelKanjiIndexList;
};

} // namespace game
