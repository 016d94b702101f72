#pragma once
// The play state of one dictation test, carried from scene to scene and written to the suspend file:
// the answer history, the level walk (answer runs in the total test, the 62-block graph in the write
// and read tests), the memory question, the rewards and the diagnosis.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Commons/Enums.h"
#include "Entities/DictationQuestion/DictationQuestionAnswerHistory.h"
#include "Entities/DictationQuestion/DictationQuestionBlock.h"
#include "Entities/DictationQuestion/DictationQuestionConditionBase.h"
#include "Entities/DictationQuestion/DictationQuestionDiagnose.h"
#include "Entities/DictationQuestion/RememberAnswerEntryView.h"
#include "Framework/List.h"
#include "Framework/Option.h"

namespace game {

class DictationQuestionCondition final : public DictationQuestionConditionBase {
public:
    using Base = DictationQuestionConditionBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = DictationQuestionCondition;
        return std::tuple {Field {"category", &Self::category, Access::Public},
            Field {"answerHistoryList", &Self::answerHistoryList, Access::Public},
            Field {"useEraseAtRightAnswerCount", &Self::useEraseAtRightAnswerCount, Access::Public},
            Field {"currentLevel", &Self::currentLevel, Access::Public},
            Field {"currentUseEraseCount", &Self::currentUseEraseCount, Access::Public},
            Field {"blockIndex", &Self::blockIndex, Access::Public},
            Field {"blockQuestionCount", &Self::blockQuestionCount, Access::Public},
            Field {"blockRightAnswerCount", &Self::blockRightAnswerCount, Access::Public},
            Field {"rememberKanjiIndexList", &Self::rememberKanjiIndexList, Access::Public},
            Field {"rememberKanjiList", &Self::rememberKanjiList, Access::Public},
            Field {"rememberRightAnswerChoiceIndexList", &Self::rememberRightAnswerChoiceIndexList, Access::Public},
            Field {"rememberChoiceKanjiList", &Self::rememberChoiceKanjiList, Access::Public},
            Field {"rememberCurrentState", &Self::rememberCurrentState, Access::Public},
            Field {"rememberCurrentAnswerIndex", &Self::rememberCurrentAnswerIndex, Access::Public},
            Field {"rememberCurrentAnswerList", &Self::rememberCurrentAnswerList, Access::Public},
            Field {"rememberCurrentChoicedIndexList", &Self::rememberCurrentChoicedIndexList, Access::Public},
            Field {"rememberUseWatchAnswer", &Self::rememberUseWatchAnswer, Access::Public},
            Field {"rememberPoint", &Self::rememberPoint, Access::Public},
            Field {"rememberRightAnswerCount", &Self::rememberRightAnswerCount, Access::Public},
            Field {"rating", &Self::rating, Access::Public}, Field {"rank", &Self::rank, Access::Public},
            Field {"commentType", &Self::commentType, Access::Public},
            Field {"commentIndex", &Self::commentIndex, Access::Public}};
    }

    static constexpr std::int32_t RememberChoiceCount = 15;
    static constexpr std::int32_t TotalTestStartLevel = 4;

    void StartQuestion(Enums::DictationQuestionMode mode) override;
    void RightedAnswer(float answerTime) override;
    void UseErase() override;
    bool IsDupricateQuestion(bool isSet) override;

    std::int32_t RememberPoint100() const;
    std::int32_t RewardMile() const;
    std::int32_t RewardCoin() const;
    WriteQuestionScreen::Mode GetControllMode() const;

    void ResetLevel();
    // Moves the level after a finished question; true when it changed.
    bool ChangeNextQuestionLevel();
    void FixReadLastLevel();
    void FixWriteLastLevel();
    // The block of blockIndex (block 0, logged, when the index is outside the table).
    const DictationQuestionBlock& CurrentBlock() const;

    void Diagnose();
    const std::u16string& GetDiagnoseComment() const;
    // The degree title of rank; a rank outside the table is worked out again from the levels.
    const std::u16string& GetDegree() const;
    // The grade name of a write or read test ending at currentLevel (10 counts as 9 after a watched answer).
    const std::u16string& GetGrade() const;
    // Seconds per right answer; none without a right answer.
    Option<float> GetAnswerAverageTime() const;

    Enums::Category category {};
    List<std::shared_ptr<DictationQuestionAnswerHistory>> answerHistoryList;
    std::int32_t useEraseAtRightAnswerCount = 0;
    std::int32_t currentLevel = 0;
    std::int32_t currentUseEraseCount = 0;
    std::int32_t blockIndex = 0;
    std::int32_t blockQuestionCount = 0;
    std::int32_t blockRightAnswerCount = 0;
    List<std::int32_t> rememberKanjiIndexList;
    List<std::u16string> rememberKanjiList;
    List<std::int32_t> rememberRightAnswerChoiceIndexList;
    std::vector<std::u16string> rememberChoiceKanjiList = std::vector<std::u16string>(RememberChoiceCount);
    RememberAnswerEntryView::State rememberCurrentState {};
    std::int32_t rememberCurrentAnswerIndex = 0;
    List<std::u16string> rememberCurrentAnswerList;
    List<std::int32_t> rememberCurrentChoicedIndexList;
    bool rememberUseWatchAnswer = false;
    std::int32_t rememberPoint = 0;
    std::int32_t rememberRightAnswerCount = 0;
    std::int32_t rating = 0;
    std::int32_t rank = 0;
    DictationQuestionDiagnose::CommentType commentType {};
    std::int32_t commentIndex = 0;

protected:
    void AddAnswerHistory() override;

private:
    void DiagnoseRank();
    std::int32_t RankOf(std::int32_t ofRating) const;
    void DiagnoseComment();
    static std::int32_t MileOfScore(std::int32_t score);
};

} // namespace game
