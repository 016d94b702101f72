/*
 * Holds what a result list needs to show one cross question again: the four texts around the
 * answer, the offered choices and the outcome. A question is first given its texts and choices,
 * then its outcome through the separate setters, and an entry can be reset and filled again. The
 * setters check nothing and do not update each other, so the caller keeps the answer text, the
 * correct number, the picks and the answer type in agreement. The field list exposes the private
 * state to reflection under fixed names.
 */
#pragma once
// The result entry of one cross-kanji question: the cross's texts, the choices and how it ended.
#include <cstdint>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultAnswerTypes.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultQuestionDataBase.h"

namespace game {

class CrossKanjiResultQuestionData final : public KanjiGameResultQuestionDataBase {
public:
    using Base = KanjiGameResultQuestionDataBase;
    using ANSWER_TYPE = CrossKanjiAnswerType;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = CrossKanjiResultQuestionData;
        // Each name is tied to its member by hand, so a new member stays out of reflection until
        // it is listed here. Renaming a string changes the name the data is known by, even if the
        // member keeps its own.
        return std::tuple {Field {"answerString", &Self::answerString, Access::Private},
            Field {"questionUpString", &Self::questionUpString, Access::Private},
            Field {"questionDownString", &Self::questionDownString, Access::Private},
            Field {"questionLeftString", &Self::questionLeftString, Access::Private},
            Field {"questionRightString", &Self::questionRightString, Access::Private},
            Field {"selectionKanjiList", &Self::selectionKanjiList, Access::Private},
            Field {"selectionDisableIndexList", &Self::selectionDisableIndexList, Access::Private},
            Field {"correctSelectionNo", &Self::correctSelectionNo, Access::Private},
            Field {"selectedAnswerIndex_1", &Self::selectedAnswerIndex_1, Access::Private},
            Field {"selectedAnswerIndex_2", &Self::selectedAnswerIndex_2, Access::Private},
            Field {"answerType", &Self::answerType, Access::Private},
            Field {"answerTime", &Self::answerTime, Access::Private}};
    }

    // Use this before filling the entry with another question; it also resets the outcome, so an
    // outcome set earlier is lost.
    void questionStringsInit();
    // Keeps the texts, choices and disabled buttons, so the same question can take a new outcome.
    void ClearAnswerInfoData();
    // Sets the text alone; correctSelectionNo has to be set separately.
    void setQuestionAnswerString(const std::u16string& answer) { answerString = answer; }
    void setQuestionDispString(
        const std::u16string& up, const std::u16string& down, const std::u16string& left, const std::u16string& right);
    void setSelectionKanjiList(const List<std::u16string>& kanjiStrings);
    // A reference to the entry's own list, not a copy: the next set, reset or copy into this entry
    // changes what the caller sees.
    const List<std::u16string>& questionSelectionKanjiList() const { return selectionKanjiList; }
    void SetSelectionButtonDisableList(const List<std::int32_t>& indexList);
    const List<std::int32_t>& GetSelectionButtonDisableIndexList() const { return selectionDisableIndexList; }
    void setQuestionAnswerType(ANSWER_TYPE type) { answerType = type; }
    // Reads the same field as AnswerType.
    ANSWER_TYPE questionAnswerType() const { return answerType; }
    // The cross's two words with the answer in blue, separated by one blank (also logged).
    std::u16string getResultListDispString() const;

    const std::u16string& AnswerString() const { return answerString; }
    const std::u16string& QuestionUpString() const { return questionUpString; }
    const std::u16string& QuestionDownString() const { return questionDownString; }
    const std::u16string& QuestionLeftString() const { return questionLeftString; }
    const std::u16string& QuestionRightString() const { return questionRightString; }
    // Takes the question and its answer from another entry: the texts, copies of the choices and,
    // with withDisabled, of the disabled buttons, the correct and picked indexes, the type and the time.
    void CopyQuestionFrom(const CrossKanjiResultQuestionData& source, bool withDisabled);
    std::int32_t CorrectSelectionNo() const { return correctSelectionNo; }
    void SetCorrectSelectionNo(std::int32_t value) { correctSelectionNo = value; }
    std::int32_t SelectedAnswerIndex_1() const { return selectedAnswerIndex_1; }
    void SetSelectedAnswerIndex_1(std::int32_t value) { selectedAnswerIndex_1 = value; }
    std::int32_t SelectedAnswerIndex_2() const { return selectedAnswerIndex_2; }
    void SetSelectedAnswerIndex_2(std::int32_t value) { selectedAnswerIndex_2 = value; }
    ANSWER_TYPE AnswerType() const { return answerType; }
    float AnswerTime() const { return answerTime; }
    void SetAnswerTime(float value) { answerTime = value; }

private:
    std::u16string answerString;
    // Up and down form one word around the answer, left and right the other;
    // getResultListDispString joins them in that order.
    std::u16string questionUpString;
    std::u16string questionDownString;
    std::u16string questionLeftString;
    std::u16string questionRightString;
    List<std::u16string> selectionKanjiList;
    // Kept apart from the choices, so disabling a button leaves selectionKanjiList and its
    // positions unchanged.
    List<std::int32_t> selectionDisableIndexList;
    // Starts and resets at 0, so unlike the picks it has no value of its own for not set.
    std::int32_t correctSelectionNo = 0;
    // The two picks are independent fields; setting one leaves the other at -1 or at its earlier
    // value.
    std::int32_t selectedAnswerIndex_1 = -1;
    std::int32_t selectedAnswerIndex_2 = -1;
    // eNoData stands until an outcome is set, and ClearAnswerInfoData returns to it.
    ANSWER_TYPE answerType = ANSWER_TYPE::eNoData;
    float answerTime = 0;
};

} // namespace game
