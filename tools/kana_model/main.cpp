// Writes the training samples of the kana model in zinnia's training format: every kana of the stroke
// table and its voiced and semi-voiced forms, each written many times by the training hand, fitted into
// the recogniser's box; and beside them (OUT.counts) the stroke counts of each kana.
//   kana_samples TABLE SEED SAMPLES OUT
// With --path, prints the smooth strokes of one kana (its first way of writing, derived forms included)
// in the table's 100 x 100 box, "x y x y ..." per stroke, strokes separated by "|":
//   kana_samples --path TABLE KANA
#include "HandWriter.h"
#include "InkFrame.h"
#include "KanaForms.h"
#include "KanaShape.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

std::string Utf8(char32_t c)
{
    std::string text;
    if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (c & 0x3F));
    return text;
}

void WriteSample(std::ostream& out, char32_t character, const std::vector<platform::InkFrame::Stroke>& strokes)
{
    const int side = platform::InkFrame::kBoxSide;
    out << "(character (value " << Utf8(character) << ") (width " << side << ") (height " << side << ") (strokes";
    for (const auto& stroke : platform::InkFrame(strokes, 1, 1).Fitted(side)) {
        out << " (";
        for (const auto& p : stroke)
            out << '(' << p.x << ' ' << p.y << ')';
        out << ')';
    }
    out << "))\n";
}

int PrintPath(const std::vector<kana_model::KanaShape>& shapes, const std::string& kana)
{
    for (const auto& shape : kana_model::WithDerivedForms(shapes, true)) {
        if (Utf8(shape.character) != kana)
            continue;
        std::string text;
        for (const auto& corners : shape.strokes) {
            text += text.empty() ? "" : "|";
            for (const auto& p : kana_model::HandWriter::Smoothed(corners))
                text += std::to_string(static_cast<int>(p.x + 0.5)) + " " + std::to_string(static_cast<int>(p.y + 0.5)) + " ";
        }
        std::printf("%s\n", text.c_str());
        return 0;
    }
    std::fprintf(stderr, "kana_samples: no strokes for %s\n", kana.c_str());
    return 1;
}

std::vector<kana_model::KanaShape> ReadTable(const char* path)
{
    std::ifstream table(path);
    std::string error = table ? "" : "cannot read the table";
    auto shapes = kana_model::ReadKanaShapes(table, error);
    if (shapes.empty())
        std::fprintf(stderr, "kana_samples: %s: %s\n", path, error.c_str());
    return shapes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--path") {
        const auto shapes = ReadTable(argv[2]);
        return shapes.empty() ? 1 : PrintPath(shapes, argv[3]);
    }
    if (argc != 5) {
        std::fprintf(stderr, "usage: kana_samples TABLE SEED SAMPLES OUT | kana_samples --path TABLE KANA\n");
        return 2;
    }
    const auto shapes = ReadTable(argv[1]);
    if (shapes.empty())
        return 1;
    // A katakana written as its hiragana is, is learnt as the hiragana; the recogniser gives both.
    auto all = kana_model::WithDerivedForms(shapes, false);
    std::erase_if(all, [](const kana_model::KanaShape& shape) {
        return shape.character >= U'ァ' && platform::KanaForms::SameShapeTwin(shape.character) != 0;
    });
    std::map<char32_t, int> ways;
    for (const auto& shape : all)
        ++ways[shape.character];
    kana_model::HandWriter hand(kana_model::HandWriter::Hand::Training, static_cast<std::uint32_t>(std::stoul(argv[2])));
    const int samples = std::stoi(argv[3]);
    std::ofstream out(argv[4]);
    for (const auto& shape : all) {
        // A character written in several ways gets as many samples as one written in one way.
        const int count = (samples + ways[shape.character] - 1) / ways[shape.character];
        for (int i = 0; i < count; ++i)
            WriteSample(out, shape.character, hand.Write(shape, 400, 400));
    }
    // The stroke counts of each class, for the recogniser to trust the model only where it was trained.
    std::map<char32_t, std::set<std::size_t>> counts;
    for (const auto& shape : all)
        counts[shape.character].insert(shape.strokes.size());
    std::ofstream countsOut(std::string(argv[4]) + ".counts");
    for (const auto& [character, strokes] : counts) {
        countsOut << Utf8(character);
        for (const std::size_t n : strokes)
            countsOut << ' ' << n;
        countsOut << '\n';
    }
    if (!out.flush() || !countsOut.flush()) {
        std::fprintf(stderr, "kana_samples: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
