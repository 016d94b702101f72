/*
 * Reads character shapes from a text table and derives further ones from them. ReadKanaShapes
 * splits a line into a character and its strokes, which OneCharacter and ReadPath then judge; one
 * malformed line voids the whole result. WithDerivedForms scales and shifts base shapes through
 * Moved, either directly for a small form or within WithMarks, which appends the marks after the
 * strokes of the base.
 */
#include "KanaShape.h"

#include "KanaForms.h"

#include <cmath>
#include <istream>
#include <sstream>

namespace kana_model {
namespace {

// The code point of a UTF-8 text of one character, else 0.
char32_t OneCharacter(const std::string& text)
{
    // Only a single three-byte sequence is decoded, so an ASCII letter or two kana in a row give
    // 0. The bytes E3 81 82 give 0x3000 + 0x40 + 2 = 0x3042, which is あ.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.size() == 3 && (byte(0) & 0xF0) == 0xE0 && (byte(1) & 0xC0) == 0x80 && (byte(2) & 0xC0) == 0x80)
        return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    return 0;
}

bool ReadPath(const std::string& text, Path& path)
{
    std::istringstream in(text);
    std::string corner;
    while (in >> corner) {
        Pt p;
        char comma = 0;
        std::istringstream pair(corner);
        // The second number must use up the whole corner: "10,20" passes, while "10,20x" and
        // "10,20,30" leave characters unread and fail.
        if (!(pair >> p.x >> comma >> p.y) || comma != ',' || !pair.eof() || p.x < 0 || p.x > 100 || p.y < 0 ||
            p.y > 100)
            return false;
        path.push_back(p);
    }
    // A stroke without corners, as between two slashes in a row, makes the line malformed.
    return !path.empty();
}

KanaShape Moved(const KanaShape& shape, char32_t character, double scale, Pt offset)
{
    KanaShape moved {character, {}};
    for (const Path& path : shape.strokes) {
        Path& out = moved.strokes.emplace_back();
        for (const Pt& p : path)
            out.push_back({offset.x + p.x * scale, offset.y + p.y * scale});
    }
    return moved;
}

// The base drawn a little smaller towards the lower left, with the marks at the upper right.
KanaShape WithMarks(const KanaShape& base, char32_t character, bool semiVoiced)
{
    // The box 0..100 becomes x 0..86 and y 14..100, so the base stays inside it; the point 50,50
    // lands on 43,57.
    KanaShape marked = Moved(base, character, 0.86, {0, 14});
    if (semiVoiced) {
        Path circle;
        // Step 12 returns to the place of step 0 and so closes the circle; step 3 is its left end
        // at 81,12.
        for (int step = 0; step <= 12; ++step) {
            const double angle = -M_PI / 2 - step * (2 * M_PI / 12); // from the top, anticlockwise on screen
            circle.push_back({88 + 7 * std::cos(angle), 12 + 7 * std::sin(angle)});
        }
        marked.strokes.push_back(circle);
    } else {
        marked.strokes.push_back({{80, 6}, {86, 20}});
        marked.strokes.push_back({{90, 2}, {96, 16}});
    }
    return marked;
}

} // namespace

std::vector<KanaShape> ReadKanaShapes(std::istream& in, std::string& error)
{
    std::vector<KanaShape> shapes;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t space = line.find(' ');
        KanaShape shape {OneCharacter(line.substr(0, space)), {}};
        std::istringstream strokes(space == std::string::npos ? "" : line.substr(space + 1));
        std::string stroke;
        bool good = shape.character != 0;
        while (good && std::getline(strokes, stroke, '/'))
            good = ReadPath(stroke, shape.strokes.emplace_back());
        if (!good || shape.strokes.empty()) {
            error = "line " + std::to_string(number) + ": not a character and its strokes";
            return {};
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

std::vector<KanaShape> WithDerivedForms(const std::vector<KanaShape>& base, bool withSmall)
{
    std::vector<KanaShape> all = base;
    // Runs over base and not over the growing list, so no form is derived from a derived one and
    // push_back cannot invalidate the loop.
    for (const KanaShape& shape : base) {
        if (const char32_t voiced = platform::KanaForms::Voiced(shape.character))
            all.push_back(WithMarks(shape, voiced, false));
        if (const char32_t semiVoiced = platform::KanaForms::SemiVoiced(shape.character))
            all.push_back(WithMarks(shape, semiVoiced, true));
        const char32_t twin = platform::KanaForms::SizeTwin(shape.character);
        if (withSmall && twin != 0 && platform::KanaForms::IsSmall(twin))
            all.push_back(Moved(shape, twin, 0.6, {14, 36}));
    }
    return all;
}

} // namespace kana_model
