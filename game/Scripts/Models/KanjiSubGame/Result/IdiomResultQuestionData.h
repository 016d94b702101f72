/*
 * Per-question entries that pair a question text and an outcome with the answer-info objects of
 * the game. Each entry class inherits its dataType from KanjiGameResultQuestionDataBase and its
 * answer-info list from a template, so the list code exists once per info type. The list holds
 * shared pointers: a status written through the play state's pointer is the status read here.
 * IdiomAnswerInfos adds the search by character position, which the radical entry goes without.
 * The fill-in entry also keeps its own copy of the offered choices and a list of selection states
 * that must be sized before it is written.
 */
#pragma once
// The result entries of the idiom and radical games whose answer-info objects are shared with the play
// state: the idiom fill-in, idiom writing (four and three characters) and radical writing.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Framework/NullableText.h"
#include "Text/TextElements.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteAnswerInfo.h"
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourIdiomKanjiAnswerInfo.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultAnswerTypes.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultQuestionDataBase.h"

namespace game {

// The answer-info lookups of the idiom entries: the list holds the play state's own objects.
template <class Info>
class SharedAnswerInfos {
public:
    // Empties the list and appends the very objects of srcList.
    void SetAnswerInfoList(const List<std::shared_ptr<Info>>& srcList)
    {
        // srcList must be a different list from answerInfoList, because the target is emptied
        // before the source is read.
        answerInfoList.Clear();
        // Copies the pointers and not the objects, so the entry shares ownership and keeps the
        // infos alive after the source list is gone.
        for (const auto& info : srcList)
            answerInfoList.Add(info);
    }
    const List<std::shared_ptr<Info>>& GetQuestionAnswerInfoDataList() const { return answerInfoList; }
    // The pointer is dereferenced without a null test, so the caller passes an index inside the
    // list whose slot holds an object. The return type follows the answerStatus member of Info.
    auto GetAnswerInfoAnswerStatus(std::int32_t infoListIndex) const { return answerInfoList[infoListIndex]->answerStatus; }

    List<std::shared_ptr<Info>> answerInfoList;
};

// Needs an Info with an answerPosition member, which is why the lookup sits in a layer of its own
// above SharedAnswerInfos.
template <class Info>
class IdiomAnswerInfos : public SharedAnswerInfos<Info> {
public:
    // The first answer-info at the character position, or -1.
    std::int32_t GetAnswerInfoDataIndex(std::int32_t questionPosition) const
    {
        // Null slots are skipped. With infos at positions 1 and 3, a search for 3 returns list
        // index 1 and a search for 2 returns -1. The this-> is required, since the list belongs to
        // a base class that depends on the template parameter.
        for (std::int32_t i = 0; i < this->answerInfoList.Count(); ++i)
            if (this->answerInfoList[i] && this->answerInfoList[i]->answerPosition == questionPosition)
                return i;
        // The result is a list index and not a position; test it for -1 before handing it to
        // GetAnswerInfoAnswerStatus.
        return -1;
    }
};

// Entry of the idiom fill-in game, the one class here that also records the choices and their
// selection states.
class FourCharacterIdiomKanjiResultQuestionData final : public KanjiGameResultQuestionDataBase,
                                                        public IdiomAnswerInfos<FourIdiomKanjiAnswerInfo> {
public:
    using Base = KanjiGameResultQuestionDataBase;
    using ANSWER_TYPE = FourIdiomKanjiAnswerType;
    // State of one slot of selectionTypeList; InitSelectionTypeList starts every slot at
    // eNoSelected.
    enum class SELECTION_TYPE : std::int32_t {
        eNoSelected = 0,
        eCorrectSelected = 1,
        eIncorrectSelected = 2,
        eSelectionDisabled = 3
    };
    // Describes the members by name and member pointer. The inherited answerInfoList has to be
    // listed here, as Base names only the entry base, whose own two fields are described there.
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FourCharacterIdiomKanjiResultQuestionData;
        return std::tuple {Field {"questionDataIndex", &Self::questionDataIndex, Access::Public},
            Field {"questionString", &Self::questionString, Access::Public},
            Field {"answerInfoList", &Self::answerInfoList, Access::Public},
            Field {"answerSelectionList", &Self::answerSelectionList, Access::Public},
            Field {"answerType", &Self::answerType, Access::Public},
            Field {"selectionTypeList", &Self::selectionTypeList, Access::Public}};
    }

    // Three new empty lists; the other fields stay.
    void questionStringsInit()
    {
        answerInfoList = {};
        answerSelectionList = {};
        selectionTypeList = {};
    }
    // A copy: later changes to srcList do not reach the entry.
    void SetSelectionStringList(const List<std::u16string>& srcList)
    {
        // The strings are copied one by one, unlike the shared pointers of SetAnswerInfoList.
        answerSelectionList.Clear();
        for (const auto& text : srcList)
            answerSelectionList.Add(text);
    }
    std::u16string GetQuestionStringCharacter(std::int32_t characterIndex) const
    {
        // characterIndex counts the pieces that Split yields and not UTF-16 units. The text is
        // split again on each call, so a loop over all characters repeats that work.
        return std::u16string(engine::TextElements::Split(questionString.Value()).at(characterIndex));
    }
    // Sizes the list: 4 gives slots 0 to 3, while zero or a negative number leaves it empty.
    void InitSelectionTypeList(std::int32_t selectionNum)
    {
        selectionTypeList.Clear();
        for (std::int32_t i = 0; i < selectionNum; ++i)
            selectionTypeList.Add(SELECTION_TYPE::eNoSelected);
    }
    // Call InitSelectionTypeList first, since this replaces the value of an existing slot and
    // questionStringsInit removes the slots again.
    void SetSelectionTypeAtIndex(SELECTION_TYPE selectionType, std::int32_t listIndex)
    {
        selectionTypeList.Set(listIndex, selectionType);
    }
    SELECTION_TYPE GetSelectionTypeListDataAtIndex(std::int32_t listIndex) const { return selectionTypeList[listIndex]; }
    std::int32_t GetSelectionTypeListDataNum() const { return selectionTypeList.Count(); }
    const List<SELECTION_TYPE>& GetSelestionTypeListData() const { return selectionTypeList; }

    std::int32_t questionDataIndex = 0;
    NullableText questionString;
    List<std::u16string> answerSelectionList;
    // Stays eNoData (-1) until an outcome is assigned; questionStringsInit does not reset it.
    ANSWER_TYPE answerType = ANSWER_TYPE::eNoData;
    List<SELECTION_TYPE> selectionTypeList;
};

// Entry of the idiom writing game. It has no choice lists, and its outcome type has no second-try
// value.
class FourCharacterIdiomWriteResultQuestionData final : public KanjiGameResultQuestionDataBase,
                                                        public IdiomAnswerInfos<FourIdiomKanjiAnswerInfo> {
public:
    using Base = KanjiGameResultQuestionDataBase;
    using ANSWER_TYPE = IdiomWriteAnswerType;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FourCharacterIdiomWriteResultQuestionData;
        return std::tuple {Field {"questionDataIndex", &Self::questionDataIndex, Access::Public},
            Field {"questionString", &Self::questionString, Access::Public},
            Field {"answerInfoList", &Self::answerInfoList, Access::Public},
            Field {"answerType", &Self::answerType, Access::Public}};
    }
    std::u16string GetQuestionStringCharacter(std::int32_t characterIndex) const
    {
        return std::u16string(engine::TextElements::Split(questionString.Value()).at(characterIndex));
    }

    std::int32_t questionDataIndex = 0;
    NullableText questionString;
    ANSWER_TYPE answerType = ANSWER_TYPE::eNoData;
};

// Entry of the radical writing game. It takes SharedAnswerInfos directly, so its infos are reached
// by list index only.
class BushuKanjiWriteResultQuestionData final : public KanjiGameResultQuestionDataBase,
                                                public SharedAnswerInfos<BushuKanjiWriteAnswerInfo> {
public:
    using Base = KanjiGameResultQuestionDataBase;
    using ANSWER_TYPE = BushuKanjiWriteAnswerType;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = BushuKanjiWriteResultQuestionData;
        return std::tuple {Field {"questionDataIndex", &Self::questionDataIndex, Access::Public},
            Field {"questionString", &Self::questionString, Access::Public},
            Field {"answerInfoList", &Self::answerInfoList, Access::Public},
            Field {"answerType", &Self::answerType, Access::Public}};
    }

    std::int32_t questionDataIndex = 0;
    NullableText questionString;
    ANSWER_TYPE answerType = ANSWER_TYPE::eNoData;
};

} // namespace game
