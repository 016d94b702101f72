#pragma once
// The two question resources of the cross-kanji puzzle: every question (a hidden centre kanji with the
// kanji that precede and follow it in two-kanji words) and the answer kanji of each level. A body is
// found by position: the questions are listed level by level in the order of the level lists.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Reflection/Fields.h"

namespace game {

class CrossKanjiQuestionBody final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = CrossKanjiQuestionBody;
        return std::tuple {Field {"answerKanji", &Self::answerKanji, Access::Public},
            Field {"postfixKanji", &Self::postfixKanji, Access::Public},
            Field {"prefixKanji", &Self::prefixKanji, Access::Public},
            Field {"answerLevel", &Self::answerLevel, Access::Public}};
    }

    const std::u16string& AnswerKanji() const { return answerKanji; }
    const List<std::u16string>& PostfixKanji() const { return postfixKanji; }
    const List<std::u16string>& PrefixKanji() const { return prefixKanji; }
    std::int32_t AnswerLevel() const { return answerLevel; }

    std::u16string answerKanji;
    List<std::u16string> postfixKanji;
    List<std::u16string> prefixKanji;
    std::int32_t answerLevel = 0;
};

class CrossKanjiQuestionData final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {Field {"crossKanjiQuestion", &CrossKanjiQuestionData::crossKanjiQuestion, Access::Public}};
    }
    static constexpr const char* ResourcePath = "Json/CrossKanji/cross_kanji_question";

    const List<std::shared_ptr<CrossKanjiQuestionBody>>& questionLists() const { return crossKanjiQuestion; }
    std::int32_t getQuestionDataNum() const { return crossKanjiQuestion.Count(); }
    // The body at that position; the argument error outside the list.
    const CrossKanjiQuestionBody& getCrossKanjiQuestionBodyData(std::int32_t questionIndex) const;

    List<std::shared_ptr<CrossKanjiQuestionBody>> crossKanjiQuestion;
};

class CrossKanjiLevelKanjiList final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {Field {"answerLevel", &CrossKanjiLevelKanjiList::answerLevel, Access::Public}};
    }

    std::int32_t getAnswerLevelKanjiDataNum() const { return answerLevel.Count(); }
    const List<std::u16string>& getAnswerKanjiList() const { return answerLevel; }

    // The answer kanji of the level (the key's name is the file's).
    List<std::u16string> answerLevel;
};

class CrossKanjiLevelKanjiLists final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {
            Field {"crossKanjiLevelKanjiList", &CrossKanjiLevelKanjiLists::crossKanjiLevelKanjiList, Access::Public}};
    }
    static constexpr const char* ResourcePath = "Json/CrossKanji/cross_kanji_level_list";

    std::int32_t getQuestionLevelNum() const { return crossKanjiLevelKanjiList.Count(); }
    // Level index 0-based; the argument error outside the list.
    const CrossKanjiLevelKanjiList& getQuestionLevelKanjiList(std::int32_t levelIndex) const;

    List<std::shared_ptr<CrossKanjiLevelKanjiList>> crossKanjiLevelKanjiList;
};

// The five texts of a question on screen.
struct CrossKanjiQuestionDispData {
    std::u16string answerString;
    std::u16string questionUpString;
    std::u16string questionLeftString;
    std::u16string questionDownString;
    std::u16string questionRightString;
};

// Where the current question stands: eight choices open, four left (after the hint or a first miss),
// the answer shown.
enum class CrossKanjiQuestionAnswerPhase : std::int32_t {
    enQuestionAnswerWait = 0,
    enQuestionHintAnswerWait = 1,
    enQuestionAnswerDisp = 2,
};

// What the puzzle relies on in the two resources: at least four levels of at least MinLevelKanji
// kanji, each kanji in one level only; one body per level-list kanji, in level-list order, with its
// level and at least two kanji before and after it. A resource that breaks any of it is refused with
// an InvalidOperationException naming the first fault.
class CrossKanjiQuestionValidation final {
public:
    CrossKanjiQuestionValidation() = delete;

    static constexpr std::int32_t LevelNum = 4;
    static constexpr std::int32_t MinLevelKanji = 12;
    static constexpr std::int32_t MinNeighbours = 2;

    static void Check(const CrossKanjiQuestionData& questions, const CrossKanjiLevelKanjiLists& levels);
};

} // namespace game
