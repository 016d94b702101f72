#pragma once
// The date texts of the dictation status and ranking records ("yyyy-MM-dd HH:mm:ss"). A text that
// is missing or damaged reads as the minimum date instead of failing the screen that shows it.
#include <string>

#include "Framework/DateTime.h"
#include "Framework/FormatException.h"
#include "Utility/DateTimeUtility.h"

namespace game {

class RecordDateText final {
public:
    static DateTime Parse(const std::u16string& text)
    {
        try {
            return DateTimeUtility::JsonParseDate(text);
        } catch (const FormatException&) {
            return DateTime();
        }
    }
    static std::u16string Format(const DateTime& value) { return DateTimeUtility::DateParseJson(value); }
};

} // namespace game
