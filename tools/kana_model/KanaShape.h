#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kana_model {

struct Pt {
    double x = 0;
    double y = 0;
};
using Path = std::vector<Pt>; // the corners of one stroke, in writing order

// One way of writing one character: its strokes in a 100 x 100 box, y downwards.
struct KanaShape {
    char32_t character = 0;
    std::vector<Path> strokes;
};

// The shapes of a stroke table (see kana_strokes.txt). A malformed line is reported in `error`
// (with its number) and nothing is returned.
std::vector<KanaShape> ReadKanaShapes(std::istream& in, std::string& error);

// The base shapes with the voiced and semi-voiced forms added, and the small forms when asked.
std::vector<KanaShape> WithDerivedForms(const std::vector<KanaShape>& base, bool withSmall);

} // namespace kana_model
