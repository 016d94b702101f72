#pragma once
// Date-times of the player and achievement records: local clock times kept as texts
// "yyyy/MM/dd HH:mm:ss". The minimum date (0001/01/01 00:00:00) stands for never.
#include <chrono>
#include <string>

namespace game {

class UserDateTime final {
public:
    using Value = std::chrono::local_time<std::chrono::microseconds>;

    static Value MinValue();
    // The engine wall clock's now on the local clock.
    static Value Now();
    // "yyyy/MM/dd HH:mm:ss" (one-digit parts are accepted); any other text reads as the minimum date.
    static Value Parse(const std::u16string& text);
    static std::u16string Format(Value value);
    // Days since the minimum date of the calendar date of value (time of day ignored).
    static std::chrono::local_days Date(Value value);
};

} // namespace game
