#pragma once
// One ranking row: the record of every top-five ranking file. Dates are texts "yyyy-MM-dd HH:mm:ss".
// The texts start null (the creation time stays so unless set) and a null read is written back as null.
#include <cstdint>
#include <string>
#include <tuple>

#include "Framework/DateTime.h"
#include "Framework/NullableText.h"
#include "Models/DictationQuestion/RecordDateText.h"
#include "Reflection/Fields.h"

namespace game {

class UserQuestionResultBase {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {Field {"point", &UserQuestionResultBase::point, Access::Protected},
            Field {"userName", &UserQuestionResultBase::userName, Access::Protected},
            Field {"degree", &UserQuestionResultBase::degree, Access::Protected},
            Field {"finishTime", &UserQuestionResultBase::finishTime, Access::Protected},
            Field {"createTime", &UserQuestionResultBase::createTime, Access::Protected}};
    }

    virtual ~UserQuestionResultBase() = default;

    std::int32_t Point() const { return point; }
    void SetPoint(std::int32_t value) { point = value; }
    const std::u16string& UserName() const { return userName.Value(); }
    void SetUserName(NullableText value) { userName = std::move(value); }
    const std::u16string& Degree() const { return degree.Value(); }
    void SetDegree(NullableText value) { degree = std::move(value); }
    const std::u16string& FinishTimeString() const { return finishTime.Value(); }
    void SetFinishTimeString(NullableText value) { finishTime = std::move(value); }
    const std::u16string& CreateTimeString() const { return createTime.Value(); }
    // A finish or creation text that is missing or does not parse reads as the minimum date.
    DateTime FinishTime() const { return RecordDateText::Parse(finishTime); }
    void SetFinishTime(const DateTime& value) { finishTime = RecordDateText::Format(value); }
    DateTime CreateTime() const { return RecordDateText::Parse(createTime); }
    void SetCreateTime(const DateTime& value) { createTime = RecordDateText::Format(value); }

protected:
    std::int32_t point = 0;
    NullableText userName;
    NullableText degree;
    NullableText finishTime;
    NullableText createTime;
};

} // namespace game
