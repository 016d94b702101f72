/*
 * Holds one answer cell's text together with a status that says how the text got there. The string
 * setters all go through Set, so text and status change together, and the wrong and shown variants
 * wrap the text in red tags first. The two predicates sort the statuses into groups, which the
 * play state consults before it clears, rewrites or reveals a cell. The underline flag is
 * independent of text and status.
 */
#pragma once
// One answer cell of the radical-writing game, shared between its play state and its result entry.
#include <cstdint>
#include <string>
#include <tuple>

#include "Framework/NullableText.h"
#include "Reflection/Fields.h"

namespace game {

// PassCorrect and PassIncorrect mark an answer written over a shown one, which keeps it apart from
// a cell solved unaided.
enum class BushuKanjiAnswerStatus : std::int32_t {
    enBushuKanjiAnswerNoData = 0,
    enBushuKanjiAnswerCorrect = 1,
    enBushuKanjiAnswerIncorrect = 2,
    enBushuKanjiAnswerPass = 3,
    enBushuKanjiAnswerPassCorrect = 4,
    enBushuKanjiAnswerPassIncorrect = 5,
    enBushuKanjiAnswerHint = 6,
};

class BushuKanjiWriteAnswerInfo final {
public:
    using Base = engine::NoBase;
    using Status = BushuKanjiAnswerStatus;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = BushuKanjiWriteAnswerInfo;
        return std::tuple {Field {"infoIndex", &Self::infoIndex, Access::Public},
            Field {"infoString", &Self::infoString, Access::Public},
            Field {"answerStatus", &Self::answerStatus, Access::Public},
            Field {"isUnderLineVisible", &Self::isUnderLineVisible, Access::Public}};
    }

    // The empty cell's placeholder (U+3007).
    static inline const std::u16string Placeholder = u"\u3007";
    // Red adds these two strings and GetAnswerStringWithoutTag removes the same two, so both sides
    // must go on sharing the constants.
    static inline const std::u16string RedOpen = u"<color=red>";
    static inline const std::u16string ColorClose = u"</color>";

    BushuKanjiWriteAnswerInfo() = default;
    // Starts with the placeholder as text, whereas the default constructor does not set it.
    explicit BushuKanjiWriteAnswerInfo(std::int32_t index) : infoIndex(index), infoString(Placeholder) {}

    std::int32_t InfoIndex() const { return infoIndex; }
    const std::u16string& InfoString() const { return infoString.Value(); }
    Status AnswerStatus() const { return answerStatus; }
    void SetAnswerStatus(Status value) { answerStatus = value; }
    bool IsUnderLineVisible() const { return isUnderLineVisible; }

    void SetAnswerCorrectString(const std::u16string& text) { Set(text, Status::enBushuKanjiAnswerCorrect); }
    void SetAnswerPostPassCorrectString(const std::u16string& text) { Set(text, Status::enBushuKanjiAnswerPassCorrect); }
    void SetAnswerIncorrectString(const std::u16string& text) { Set(Red(text), Status::enBushuKanjiAnswerIncorrect); }
    void SetAnswerPostPassIncorrectString(const std::u16string& text)
    {
        Set(Red(text), Status::enBushuKanjiAnswerPassIncorrect);
    }
    void SetAnswerPassString(const std::u16string& text) { Set(Red(text), Status::enBushuKanjiAnswerPass); }
    void SetAnswerHintString(const std::u16string& text) { Set(text, Status::enBushuKanjiAnswerHint); }
    // Goes back to the placeholder rather than an empty text, as the index constructor does; the
    // underline stays as it was.
    void ClearAnswerString() { Set(Placeholder, Status::enBushuKanjiAnswerNoData); }
    void ChangeAnswerStringUnderLineVisible(bool isVisible) { isUnderLineVisible = isVisible; }
    // The text with its colour tags removed.
    std::u16string GetAnswerStringWithoutTag() const;

    // Written or filled for good: a clear keeps it and the shown answers pass it by.
    bool IsSettled() const
    {
        // A hint counts as settled, while Incorrect, Pass and PassIncorrect leave the cell open to
        // be overwritten.
        return answerStatus == Status::enBushuKanjiAnswerCorrect || answerStatus == Status::enBushuKanjiAnswerPassCorrect ||
            answerStatus == Status::enBushuKanjiAnswerHint;
    }
    // A shown answer lies under the cell (shown, or written over it).
    bool IsAfterPass() const
    {
        // PassIncorrect is included so that a cell revealed, then written wrongly, then written
        // correctly ends as PassCorrect and not as Correct.
        return answerStatus == Status::enBushuKanjiAnswerPass || answerStatus == Status::enBushuKanjiAnswerPassIncorrect;
    }

    std::int32_t infoIndex = 0;
    NullableText infoString;
    Status answerStatus = Status::enBushuKanjiAnswerNoData;
    bool isUnderLineVisible = false;

private:
    static std::u16string Red(const std::u16string& text) { return RedOpen + text + ColorClose; }
    void Set(const std::u16string& text, Status status)
    {
        infoString = text;
        answerStatus = status;
    }
};

} // namespace game
