#pragma once
// One reading of a furigana text: the text elements of its base characters, first and last, in the text
// without reading markup, and the reading itself.
#include <string>

namespace game {

struct ruby_data {
    int num1 = 0;
    int num2 = 0;
    std::u16string txt;
};

} // namespace game
