#pragma once
// The date text of the dictation status and ranking records: always "yyyy-MM-dd HH:mm:ss",
// written and read the same way whatever the machine's locale.
#include "Framework/DateTime.h"

#include <string>
#include <string_view>

namespace game {

class DateTimeUtility final {
public:
    DateTimeUtility() = delete;

    static inline const std::u16string DateFormat = u"yyyy-MM-dd HH:mm:ss";

    // Exactly the form of DateFormat; FormatException for anything else.
    static DateTime JsonParseDate(std::u16string_view date);
    static std::u16string DateParseJson(const DateTime& date) { return date.ToString(DateFormat); }
};

} // namespace game
