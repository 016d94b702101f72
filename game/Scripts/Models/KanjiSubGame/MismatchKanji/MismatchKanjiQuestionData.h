#pragma once
// The odd-one-out puzzle's question resource: entry 0 holds the target kanji, entry 1 their look-alikes,
// each as one list per answer level; item i of a level pairs the two. The enumerations of the puzzle's
// play state sit beside it.
#include <cstdint>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Reflection/Fields.h"

namespace game {

enum class MismatchKanjiQuestionDataListType : std::int32_t {
    enMismatchQuestionListTypeCorrectKanji = 0,
    enMismatchQuestionListTypeFakeKanji = 1,
};

enum class MismatchKanjiQuestionAnswerPhase : std::int32_t {
    enQuestionAnswerWait = 0,
    enQuestionHintAnswerWait = 1,
    enQuestionAnswerDisp = 2,
};

// What a grid cell shows.
enum class MismatchQuizSelectionType : std::int32_t { enSelectionFakeKanji = 0, enSelectionCorrectKanji = 1 };
// A cell still open, or pressed (or greyed out).
enum class MismatchQuizSelectionStatus : std::int32_t { enSelectionStatusPreSelect = 0, enSelectionStatusSelected = 1 };

class MismatchKanjiLevelData final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {"answerLevelList", &MismatchKanjiLevelData::answerLevelList, engine::Access::Public}};
    }

    std::int32_t GetAnswerLevelKanjiListDataNum() const { return answerLevelList.Count(); }
    const std::u16string& GetAnswerLevelListKanji(std::int32_t listIndex) const { return answerLevelList[listIndex]; }

    List<std::u16string> answerLevelList;
};

class MismatchKanjiQuestionBody final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {
            engine::Field {"questionKanjiList", &MismatchKanjiQuestionBody::questionKanjiList, engine::Access::Public}};
    }

    std::int32_t AnswerLevelNum() const { return questionKanjiList.Count(); }
    std::int32_t KanjiListDataNum() const;
    // 0 with a log line for a level outside the list.
    std::int32_t KanjiListDataNum(std::int32_t answerLevel) const;
    const List<MismatchKanjiLevelData>& getQuesitonKanjiListData() const { return questionKanjiList; }
    const MismatchKanjiLevelData& GetQuestionKanjiListAnswerLevelData(std::int32_t answerLevel) const
    {
        return questionKanjiList[answerLevel];
    }

    List<MismatchKanjiLevelData> questionKanjiList;
};

class MismatchKanjiQuestionDataLists final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {
            "mismatchKanjiQuestion", &MismatchKanjiQuestionDataLists::mismatchKanjiQuestion, engine::Access::Public}};
    }

    static constexpr const char* ResourcePath = "Json/MismatchKanji/mismatch_kanji_question";
    static constexpr std::int32_t LevelCount = 5;

    const MismatchKanjiQuestionBody& getMismatchKanjiQuizCorrectKanjiListData() const { return mismatchKanjiQuestion[0]; }
    const MismatchKanjiQuestionBody& getMismatchKanjiQuizFakeKanjiListData() const { return mismatchKanjiQuestion[1]; }
    std::int32_t GetMismatchKanjiQuizAnswerLevelNum() const { return getMismatchKanjiQuizCorrectKanjiListData().AnswerLevelNum(); }
    std::int32_t getQuestionDataNum() const { return getMismatchKanjiQuizCorrectKanjiListData().KanjiListDataNum(); }

    // Throws ArgumentException unless there are the two sets of LevelCount levels, each level holding
    // pairs and both sets the same number per level.
    void Validate() const;

    List<MismatchKanjiQuestionBody> mismatchKanjiQuestion;
};

} // namespace game
