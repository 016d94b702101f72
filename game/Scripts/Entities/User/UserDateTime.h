#pragma once
// Date-time texts of the player and achievement records: "yyyy/MM/dd HH:mm:ss" on the local clock.
// The minimum date (0001/01/01 00:00:00) stands for never.
#include <string>

#include "Framework/DateTime.h"

namespace game {

class UserDateTime final {
public:
    // One-digit parts are accepted; a text of any other form reads as the minimum date.
    static DateTime Parse(const std::u16string& text);
    static std::u16string Format(const DateTime& value);
};

} // namespace game
