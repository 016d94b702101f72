// How well the game's recogniser reads handwriting: kana written by a hand other than the one the kana
// model was trained on, kana written with the mouse in the game's window, and kanji drawn from
// kanjidraw's stroke table. The figures are printed per group; the judge takes the first two candidates.
#include <gtest/gtest.h>

#include "HandWriter.h"
#include "HwRecgSysCore.h"
#include "KanaForms.h"
#include "KanaShape.h"
#include "Text/Utf.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace kana_model {
namespace {

using platform::HwRecgSysCore;
using Strokes = std::vector<platform::InkFrame::Stroke>;

constexpr int kHiragana = 2, kKatakana = 3, kKanji = 1, kKanjiKana = 9, kKana = 10;

// The candidates for strokes in pad coordinates, the pad's pivot at its bottom-left corner.
std::u16string Recognise(const Strokes& strokes, int width, int height, int mode)
{
    // The pad is registered with its size for this one sample and released at the end. The
    // registration made in SetUp stays open meanwhile, so the release here does not unload the
    // models between samples.
    HwRecgSysCore::exCallRecgSysInit(width, height, 0, 0);
    HwRecgSysCore::exCallRecgSysSetRecgMode(mode);
    for (const auto& stroke : strokes) {
        HwRecgSysCore::exCallRecgSysSetStartStrokePosition(stroke.front().x, stroke.front().y);
        // Start and end take the first and last point, so only the points between them are sent as
        // moves. A stroke of one point sends start and end at the same place; a stroke must have
        // at least one point, as front and back are read unchecked.
        for (std::size_t i = 1; i + 1 < stroke.size(); ++i)
            HwRecgSysCore::exCallRecgSysSetMoveStrokePosition(stroke[i].x, stroke[i].y);
        HwRecgSysCore::exCallRecgSysSetEndStrokePosition(stroke.back().x, stroke.back().y);
    }
    std::u16string result = HwRecgSysCore::exCallRecgSysRecognizeExec();
    // The result is already held as a copy; clearing the strokes keeps them out of the next
    // sample.
    HwRecgSysCore::exCallRecgSysStrokeClear();
    HwRecgSysCore::exCallRecgSysRelease();
    return result;
}

bool InFirstTwo(const std::u16string& candidates, char32_t expected)
{
    // Candidates are compared as single UTF-16 units, so the expected character must lie within
    // U+FFFF. Fewer than two candidates are fine, and an empty result counts as wrong.
    return candidates.substr(0, 2).find(static_cast<char16_t>(expected)) != std::u16string::npos;
}

std::string GroupOf(char32_t c)
{
    const bool katakana = c >= U'ァ';
    std::string group = platform::KanaForms::IsSmall(c) ? "small" : "plain";
    // In Unicode a voiced or semi-voiced kana follows its base by one or two places, so the two
    // code points before c are tried as bases. ば is found from は one place back, ぱ from は two
    // places back. A match replaces the small or plain label.
    for (char32_t base = c - 2; base < c; ++base) {
        if (platform::KanaForms::Voiced(base) == c)
            group = "voiced";
        if (platform::KanaForms::SemiVoiced(base) == c)
            group = "semi-voiced";
    }
    // ー lies above ァ in code point order but is counted with hiragana, in line with the mode the
    // tests choose for it.
    return group + (katakana && c != U'ー' ? " katakana" : " hiragana");
}

// Right answers per group; prints the figures and returns the lowest share.
class Tally {
public:
    void Count(const std::string& group, bool right)
    {
        // A group seen for the first time starts at zero samples and zero right answers.
        auto& [n, ok] = groups_[group];
        ++n;
        ok += right ? 1 : 0;
    }
    double Share(const std::string& group) const
    {
        // at throws for a group that was never counted. A group in the map has at least one
        // sample, so the division is never by zero.
        const auto& [n, ok] = groups_.at(group);
        return static_cast<double>(ok) / n;
    }
    double Report(const char* title) const
    {
        // Starts from the highest possible share, so a tally without groups returns 1.
        double lowest = 1;
        std::printf("%s\n", title);
        for (const auto& [group, counts] : groups_) {
            const double share = Share(group);
            std::printf("  %-22s %4d samples  %5.1f %% in the first two\n", group.c_str(), counts.first, 100 * share);
            lowest = std::min(lowest, share);
        }
        std::fflush(stdout);
        return lowest;
    }

private:
    std::map<std::string, std::pair<int, int>> groups_;
};

class KanaAccuracyTest : public testing::Test {
protected:
    // One registration for the whole test keeps the models loaded.
    void SetUp() override { HwRecgSysCore::exCallRecgSysInit(1, 1, 0, 0); }
    void TearDown() override { HwRecgSysCore::exCallRecgSysRelease(); }
};

TEST_F(KanaAccuracyTest, KanaOfAnotherHandAreAmongTheFirstTwo)
{
    std::ifstream in(QUORRIN_KANA_STROKES);
    std::string error;
    const auto shapes = WithDerivedForms(ReadKanaShapes(in, error), true);
    // An empty result is a failure here, with the text from ReadKanaShapes as the reason; without
    // shapes nothing would be counted and the limits below would be met by default.
    ASSERT_FALSE(shapes.empty()) << error;
    HandWriter hand(HandWriter::Hand::Check, 20261227);
    Tally own, kanaMode;
    for (const auto& [width, height] : {std::pair {400, 400}, std::pair {640, 240}}) {
        for (const KanaShape& shape : shapes) {
            // Two samples on each of the two pads make four per kana and mode.
            for (int sample = 0; sample < 2; ++sample) {
                const Strokes strokes = hand.Write(shape, width, height);
                const std::string group = GroupOf(shape.character);
                // The group name also picks the mode, so ー, grouped as hiragana, is read in
                // hiragana mode.
                const bool katakana = group.ends_with("katakana");
                own.Count(group, InFirstTwo(Recognise(strokes, width, height, katakana ? kKatakana : kHiragana),
                                     shape.character));
                // Hiragana are read a second time from the same strokes, so the two tallies differ
                // by mode and not by handwriting.
                if (!katakana)
                    kanaMode.Count(group, InFirstTwo(Recognise(strokes, width, height, kKana), shape.character));
            }
        }
    }
    // Report returns the lowest share, so the limit holds for each group by itself: one group at
    // 94 % fails the test even if the others reach 100 %.
    EXPECT_GE(own.Report("generated kana, hiragana and katakana modes"), 0.95);
    EXPECT_GE(kanaMode.Report("generated hiragana, kana mode"), 0.95);
}

TEST_F(KanaAccuracyTest, KanaWrittenWithTheMouseAreAmongTheFirstTwo)
{
    std::ifstream in(QUORRIN_RECORDED_KANA);
    ASSERT_TRUE(in) << QUORRIN_RECORDED_KANA;
    Tally tally;
    std::string line;
    // Each line is a JSON object of its own with the expected kana, the pad size and the strokes
    // as lists of [x, y] points.
    while (std::getline(in, line)) {
        const auto sample = nlohmann::json::parse(line);
        const std::u32string expected = engine::ToCodePoints(engine::ToUtf16(sample.at("expected").get<std::string>()));
        // Tallying and recognition use expected[0] alone, so a sample must hold exactly one
        // character.
        ASSERT_EQ(expected.size(), 1u);
        const int mode = expected[0] >= U'ァ' && expected[0] != U'ー' ? kKatakana : kHiragana;
        const auto strokes = sample.at("strokes").get<std::vector<std::vector<std::array<int, 2>>>>();
        Strokes pad;
        for (const auto& stroke : strokes) {
            auto& out = pad.emplace_back();
            for (const auto& [x, y] : stroke)
                out.push_back({x, y});
        }
        const auto candidates = Recognise(pad, sample.at("width"), sample.at("height"), mode);
        tally.Count(GroupOf(expected[0]), InFirstTwo(candidates, expected[0]));
    }
    EXPECT_GE(tally.Report("kana written with the mouse in the window"), 0.9);
}

// Kanji drawn from kanjidraw's table (each stroke a straight line from its start to its end in a
// 256 box): every twentieth kanji in code point order, on a square and on a wide pad.
TEST_F(KanaAccuracyTest, KanjiAreReadAtLeastAsWellAsBefore)
{
    // The table belongs to a system package, so the test is skipped on a machine without it
    // instead of failing.
    const std::filesystem::path table = "/usr/lib/python3/dist-packages/kanjidraw/data.json";
    if (!std::filesystem::exists(table))
        GTEST_SKIP() << "python3-kanjidraw is not installed";
    std::vector<std::pair<std::u32string, std::vector<std::array<int, 4>>>> kanji;
    const auto data = nlohmann::json::parse(std::ifstream(table));
    for (const auto& [count, characters] : data.items())
        for (const auto& [character, strokes] : characters.items())
            kanji.emplace_back(engine::ToCodePoints(engine::ToUtf16(character)), strokes.get<std::vector<std::array<int, 4>>>());
    // The table is grouped by a count, whose keys come in text order. Sorting by code point fixes
    // which kanji the step of 20 below picks, and the earlier shares are comparable only on the
    // same selection.
    std::sort(kanji.begin(), kanji.end());
    struct Pad {
        int width, height, size;
        double before; // the share the recogniser reached before the kana model, on the same 320 kanji
    };
    Tally tally;
    std::map<std::string, double> before;
    for (const Pad pad : {Pad {400, 400, 300, 237.0 / 320}, Pad {640, 300, 240, 180.0 / 320}}) {
        for (std::size_t i = 0; i < kanji.size(); i += 20) {
            Strokes strokes;
            for (const auto& [x1, y1, x2, y2] : kanji[i].second) {
                auto& stroke = strokes.emplace_back();
                // Nine points from k = 0 to 8 divide the line into eight equal parts, with both of
                // its ends included.
                for (int k = 0; k <= 8; ++k) {
                    const double x = x1 + (x2 - x1) * k / 8.0, y = y1 + (y2 - y1) * k / 8.0;
                    // Scales the table's 0 to 255 to a square of pad.size centred on the pad. On
                    // the 400 pad with size 300, x = 0 lands at 50 and x = 255 at 350; on the 640
                    // by 300 pad x runs from 200 to 440 and y from 30 to 270.
                    stroke.push_back({static_cast<int>(pad.width / 2.0 + (x / 255 - 0.5) * pad.size),
                        static_cast<int>(pad.height / 2.0 + (y / 255 - 0.5) * pad.size)});
                }
            }
            for (const int mode : {kKanji, kKanjiKana}) {
                const std::string group = std::to_string(pad.width) + "x" + std::to_string(pad.height) + " mode " +
                    std::to_string(mode);
                // Both modes of a pad are held to the same earlier share. The key matches the
                // tally's group, so the loops at the end can look one up by the other.
                before[group] = pad.before;
                tally.Count(group, InFirstTwo(Recognise(strokes, pad.width, pad.height, mode), kanji[i].first[0]));
            }
        }
    }
    // Called for the printed figures only. The lowest share is not used, since each group has its
    // own limit below.
    tally.Report("kanjidraw kanji");
    for (const auto& [group, share] : before)
        std::printf("  %-22s before: %5.1f %%\n", group.c_str(), 100 * share);
    for (const auto& [group, share] : before)
        EXPECT_GE(tally.Share(group), share) << group;
}

} // namespace
} // namespace kana_model
