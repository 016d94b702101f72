/*
 * Holds three counters and two date texts, all listed in Fields under their saved keys. The
 * counters are plain stored values. The dates cross RecordDateText in both directions: a setter
 * formats the date into text, and a getter parses that text again on each call.
 */
#pragma once
// The running totals of the dictation test. Dates are texts "yyyy-MM-dd HH:mm:ss".
#include <cstdint>
#include <string>
#include <tuple>

#include "Framework/DateTime.h"
#include "Framework/NullableText.h"
#include "Models/DictationQuestion/RecordDateText.h"
#include "Reflection/Fields.h"

namespace game {

class UserDictationQuestionStatus final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = UserDictationQuestionStatus;
        return std::tuple {Field {"diagnoseCount", &Self::diagnoseCount, Access::Private},
            Field {"totalizerQuestionCount", &Self::totalizerQuestionCount, Access::Private},
            Field {"totalizerRightAnswerCount", &Self::totalizerRightAnswerCount, Access::Private},
            Field {"createTime", &Self::createTime, Access::Private},
            Field {"updateTime", &Self::updateTime, Access::Private}};
    }

    std::int32_t DiagnoseCount() const { return diagnoseCount; }
    void SetDiagnoseCount(std::int32_t value) { diagnoseCount = value; }
    std::int32_t TotalizerQuestionCount() const { return totalizerQuestionCount; }
    // Replaces the total and does not add to it: after 100 questions, a run of 10 more is recorded
    // by passing 110.
    void SetTotalizerQuestionCount(std::int32_t value) { totalizerQuestionCount = value; }
    std::int32_t TotalizerRightAnswerCount() const { return totalizerRightAnswerCount; }
    void SetTotalizerRightAnswerCount(std::int32_t value) { totalizerRightAnswerCount = value; }
    // updateTime stays empty until the first update; an empty or damaged text reads as the minimum date.
    DateTime CreateTime() const { return RecordDateText::Parse(createTime); }
    // The text format ends at whole seconds, so a finer part of the given time does not come back
    // from CreateTime.
    void SetCreateTime(const DateTime& value) { createTime = RecordDateText::Format(value); }
    DateTime UpdateTime() const { return RecordDateText::Parse(updateTime); }
    void SetUpdateTime(const DateTime& value) { updateTime = RecordDateText::Format(value); }

private:
    std::int32_t diagnoseCount = 0;
    std::int32_t totalizerQuestionCount = 0;
    std::int32_t totalizerRightAnswerCount = 0;
    // A damaged text stays in the field as it was read until a setter replaces it; only the
    // getter's result falls back to the minimum date.
    NullableText createTime;
    NullableText updateTime;
};

} // namespace game
