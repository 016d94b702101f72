/*
 * Keeps the data of one blank from the moment it is set up until its result is shown. The
 * constructor fixes its place and right character, and play later sets the given character and the
 * status separately; neither setter touches the other value or compares the characters.
 */
#pragma once
// One blank of an idiom: its character position, the right and the given character and how it ended;
// shared between a game's play state and its result entry.
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Framework/NullableText.h"
#include "Reflection/Fields.h"

namespace game {

// Zero means still open, and everything else counts as ended. The status is a saved field, so the
// numbers should stay stable.
enum class FourKanjiAnswerStatus : std::int32_t {
    enStatusNoAnswer = 0,
    enStatusCorrect = 1,
    enStatusIncorrect = 2,
    enStatusPass = 3,
    enStatusPassEnterCorrect = 4,
    enStatusPassEnterInCorrect = 5,
};

class FourIdiomKanjiAnswerInfo final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FourIdiomKanjiAnswerInfo;
        return std::tuple {Field {"dataIndex", &Self::dataIndex, Access::Public},
            Field {"answerPosition", &Self::answerPosition, Access::Public},
            Field {"correctString", &Self::correctString, Access::Public},
            Field {"answerString", &Self::answerString, Access::Public},
            Field {"answerStatus", &Self::answerStatus, Access::Public}};
    }

    FourIdiomKanjiAnswerInfo() = default;
    // The given character starts as empty text, while the default constructor leaves both texts in
    // their own default state.
    FourIdiomKanjiAnswerInfo(std::int32_t index, std::int32_t position, std::u16string correct)
        : dataIndex(index), answerPosition(position), correctString(std::move(correct)), answerString(u"")
    {
    }

    std::int32_t DataIndex() const { return dataIndex; }
    std::int32_t AnswerPosition() const { return answerPosition; }
    const std::u16string& CorrectString() const { return correctString; }
    const std::u16string& AnswerString() const { return answerString; }
    void SetAnswerString(std::u16string value) { answerString = std::move(value); }
    FourKanjiAnswerStatus AnswerStatus() const { return answerStatus; }
    void SetAnswerStatus(FourKanjiAnswerStatus value) { answerStatus = value; }
    // A wrong answer is finished too: status 2 gives true, so this does not tell whether the blank
    // was filled correctly.
    bool isAnswerFinished() const { return answerStatus != FourKanjiAnswerStatus::enStatusNoAnswer; }

    std::int32_t dataIndex = 0;
    std::int32_t answerPosition = 0;
    NullableText correctString;
    NullableText answerString;
    // The empty braces give 0, which is enStatusNoAnswer, so a new blank starts open.
    FourKanjiAnswerStatus answerStatus {};
};

} // namespace game
