/*
 * Plain data of one mismatch question with small helpers to reset, count and copy. NewEntry calls
 * questionStringsInit on a fresh entry; after that the fields are filled through the setters or
 * directly, as they are public. The two integer lists are copies, so later changes to a source
 * list do not reach the entry.
 */
#pragma once
// The result entry of one odd-one-out question: the two kanji, the cells of the correct kanji with
// their statuses, and how it ended.
#include <cstdint>
#include <tuple>

#include "Framework/List.h"
#include "Framework/NullableText.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultAnswerTypes.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultQuestionDataBase.h"

namespace game {

class MismatchKanjiResultQuestionData final : public KanjiGameResultQuestionDataBase {
public:
    using Base = KanjiGameResultQuestionDataBase;
    using ANSWER_TYPE = MismatchKanjiAnswerType;
    // Lists only this class's own fields; dataType and dataTypeString come from the description in
    // Base.
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = MismatchKanjiResultQuestionData;
        return std::tuple {
            Field {"mismatchKanjiQuestionCorrectString", &Self::mismatchKanjiQuestionCorrectString, Access::Public},
            Field {"mismatchKanjiQuestionFakeString", &Self::mismatchKanjiQuestionFakeString, Access::Public},
            Field {"questionKanjiNum", &Self::questionKanjiNum, Access::Public},
            Field {"correctKanjiNum", &Self::correctKanjiNum, Access::Public},
            Field {"selectedAnswerNum", &Self::selectedAnswerNum, Access::Public},
            Field {"correctKanjiIndexList", &Self::correctKanjiIndexList, Access::Public},
            Field {"correctKanjiStatusList", &Self::correctKanjiStatusList, Access::Public},
            Field {"answerType", &Self::answerType, Access::Public},
            Field {"answerTime", &Self::answerTime, Access::Public}};
    }

    // Returns every field of this class to its starting state, so an entry can be used again. The
    // inherited dataType and dataTypeString are left alone.
    void questionStringsInit()
    {
        selectedAnswerNum = questionKanjiNum = correctKanjiNum = 0;
        // Assigns an empty string explicitly, so both texts hold a value instead of staying
        // default-constructed.
        mismatchKanjiQuestionCorrectString = std::u16string();
        mismatchKanjiQuestionFakeString = std::u16string();
        correctKanjiIndexList.Clear();
        correctKanjiStatusList.Clear();
        answerType = ANSWER_TYPE::eNoData;
        answerTime = 0;
    }
    // Counts each call, with no upper limit and no check against correctKanjiNum.
    void IncSelectedAnswerCount() { ++selectedAnswerNum; }
    // Appends without looking for duplicates; SetCorrectKanjiIndexList replaces the whole list
    // instead.
    void addCorrectKanjiIndexList(std::int32_t index) { correctKanjiIndexList.Add(index); }
    // i is a place in the list, below getCorrectKanjiIndexListDataNum, while the returned value is
    // the stored cell index. With 4 and 9 stored, i = 1 returns 9.
    std::int32_t getCorrectKanjiIndexListData(std::int32_t i) const { return correctKanjiIndexList[i]; }
    std::int32_t getCorrectKanjiIndexListDataNum() const { return correctKanjiIndexList.Count(); }
    void SetCorrectKanjiIndexList(const List<std::int32_t>& srcList) { Copy(srcList, correctKanjiIndexList); }
    const List<std::int32_t>& GetCorrectKanjiStatusListData() const { return correctKanjiStatusList; }
    void SetCorrectKanjiStatusList(const List<std::int32_t>& srcList) { Copy(srcList, correctKanjiStatusList); }
    void setQuestionAnswerType(ANSWER_TYPE type) { answerType = type; }
    ANSWER_TYPE questionAnswerType() const { return answerType; }

    NullableText mismatchKanjiQuestionCorrectString;
    NullableText mismatchKanjiQuestionFakeString;
    std::int32_t questionKanjiNum = 0;
    // Stored on its own and not derived from correctKanjiIndexList, so adding an index does not
    // change it.
    std::int32_t correctKanjiNum = 0;
    std::int32_t selectedAnswerNum = 0;
    List<std::int32_t> correctKanjiIndexList;
    // Set by a separate call from correctKanjiIndexList; nothing here compares the lengths of the
    // two.
    List<std::int32_t> correctKanjiStatusList;
    ANSWER_TYPE answerType = ANSWER_TYPE::eNoData;
    float answerTime = 0;

private:
    static void Copy(const List<std::int32_t>& from, List<std::int32_t>& to)
    {
        // Emptied first so that a second call replaces the values instead of appending. For that
        // reason from and to must be different lists.
        to.Clear();
        for (const std::int32_t value : from)
            to.Add(value);
    }
};

} // namespace game
