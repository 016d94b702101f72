/*
 * Rearranges the compiler's date and time into a sortable text once, during static initialisation;
 * the value changes only when this file is compiled again.
 */
#include "Utility/BuildDateString.h"

#include <cstring>
#include <string_view>

namespace game {

namespace {

// From the compiler's "Mmm dd yyyy" and "hh:mm:ss" of this file's compilation.
std::u16string FromCompilerDate(std::string_view date, std::string_view time)
{
    static constexpr std::string_view months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    // Each name takes three letters: "Aug" is found at 21, and 21 / 3 + 1 gives 8.
    const int month = static_cast<int>(months.find(date.substr(0, 3)) / 3) + 1;
    // The compiler pads days below 10 with a space.
    const char day0 = date[4] == ' ' ? '0' : date[4];
    const std::string text = std::string(date.substr(7, 4)) + "/" + static_cast<char>('0' + month / 10) +
        static_cast<char>('0' + month % 10) + "/" + day0 + date[5] + " " + std::string(time.substr(0, 5));
    return {text.begin(), text.end()};
}

} // namespace

const std::u16string BuildDateString::testBuildDateString = FromCompilerDate(__DATE__, __TIME__);

} // namespace game
