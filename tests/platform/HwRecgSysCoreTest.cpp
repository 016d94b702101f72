/*
 * Drives the handwriting recogniser as a drawing pad does: strokes go in as start, move and end
 * points, and a string of candidate characters comes back, best first. The recogniser is reached
 * through static calls, so the tests share its state. A Pad initialises it when built and releases
 * it when destroyed, so drawing and recognising have to happen while the Pad lives. The Draw
 * helpers turn lists of corners into strokes, and Recognize sets the mode and runs the recogniser
 * on what was drawn. The character filter is tested at the end by itself, without a pad.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CandidateFilter.h"
#include "HwRecgSysCore.h"

namespace platform {
namespace {

struct Dot {
    int u, v; // from the pad's top-left corner, v downwards
};

// A pad as the screens set it up, and strokes sent the way the pad sends them.
class Pad {
public:
    // The minimums are the pad's left and bottom edges in local coordinates, so a 400 by 400 pad
    // at -200, -200 has its origin in the middle.
    Pad(int width, int height, int xMin, int yMin) : width_(width), height_(height), xMin_(xMin), yMin_(yMin)
    {
        HwRecgSysCore::exCallRecgSysInit(width, height, xMin, yMin);
    }
    ~Pad() { HwRecgSysCore::exCallRecgSysRelease(); }

    // A polyline through the given corners, with points every few pixels.
    void Stroke(std::vector<Dot> corners) const
    {
        // The list needs at least one corner, since front() is taken without a check.
        std::vector<Dot> points {corners.front()};
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const Dot a = corners[i - 1], b = corners[i];
            // Twelve integer steps for each side, and k = 12 lands exactly on the next corner.
            // From u 80 to 320 the points are 20 apart: 80, 100, up to 320.
            for (int k = 1; k <= 12; ++k) {
                points.push_back({a.u + (b.u - a.u) * k / 12, a.v + (b.v - a.v) * k / 12});
            }
        }
        HwRecgSysCore::exCallRecgSysSetStartStrokePosition(X(points.front()), Y(points.front()));
        // The first and last points are sent as start and end, so the moves are only those
        // between. A stroke of two corners has 13 points and sends 11 moves.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            HwRecgSysCore::exCallRecgSysSetMoveStrokePosition(X(points[i]), Y(points[i]));
        }
        HwRecgSysCore::exCallRecgSysSetEndStrokePosition(X(points.back()), Y(points.back()));
    }

private:
    int X(Dot d) const { return xMin_ + d.u; }
    // With yMin -200 and height 400, v 200 is local y 0 and is sent as 400. The value sent still
    // grows downwards.
    int Y(Dot d) const { return d.v - yMin_; } // height - local y, local y = yMin + height - v

    int width_, height_, xMin_, yMin_;
};

// Recognising does not use the strokes up: more can be drawn afterwards and the next run sees them
// all, until they are cleared or the pad is released.
std::u16string Recognize(int mode)
{
    HwRecgSysCore::exCallRecgSysSetRecgMode(mode);
    return HwRecgSysCore::exCallRecgSysRecognizeExec();
}

void DrawIchi(const Pad& pad) { pad.Stroke({{80, 200}, {320, 200}}); }
void DrawJuu(const Pad& pad)
{
    pad.Stroke({{80, 200}, {320, 200}});
    pad.Stroke({{200, 60}, {200, 340}});
}
// Three strokes, as the character is written by hand: the left side, the top and right side in
// one, then the bottom.
void DrawKuchi(const Pad& pad)
{
    pad.Stroke({{120, 120}, {120, 280}});
    pad.Stroke({{120, 120}, {280, 120}, {280, 280}});
    pad.Stroke({{120, 280}, {280, 280}});
}
void DrawKu(const Pad& pad) { pad.Stroke({{250, 80}, {150, 200}, {250, 320}}); }

TEST(HwRecgSysCoreTest, RecognisesBasicKanjiFirst)
{
    struct Case {
        void (*draw)(const Pad&);
        char16_t expected;
    };
    const Case cases[] = {{DrawIchi, u'一'}, {DrawJuu, u'十'}, {DrawKuchi, u'口'}};
    for (const Case& c : cases) {
        for (int mode : {0, 1, 8}) {
            // A new pad for each mode, released at the end of the round, so the ink of one run
            // does not add to the next.
            const Pad pad(400, 400, -200, -200);
            c.draw(pad);
            const std::u16string result = Recognize(mode);
            ASSERT_FALSE(result.empty()) << "mode " << mode;
            if (mode == 0) // the long vowel mark is drawn as 一 is
                EXPECT_NE(result.substr(0, 2).find(c.expected), std::u16string::npos) << "mode " << mode;
            else
                EXPECT_EQ(result.front(), c.expected) << "mode " << mode;
            EXPECT_LE(result.size(), HwRecgSysCore::kMaxCandidates);
            EXPECT_GE(result.size(), 5u) << "several candidates to choose from";
        }
    }
}

TEST(HwRecgSysCoreTest, PadPlacementDoesNotChangeTheResult)
{
    // Pivot at the corner, and a wide pad whose ink sits in its middle.
    const Pad corner(400, 400, 0, 0);
    DrawJuu(corner);
    EXPECT_EQ(Recognize(8).front(), u'十');
    // Without this the two strokes of 十 would still be there when the single stroke is recognised.
    HwRecgSysCore::exCallRecgSysStrokeClear();
    // The first pad is still alive here, so Init has to accept a new size without a Release before
    // it, and Release runs twice when the test ends.
    const Pad wide(600, 400, -300, -200);
    wide.Stroke({{120, 200}, {480, 200}});
    EXPECT_EQ(Recognize(8).front(), u'一');
}

TEST(HwRecgSysCoreTest, KanaModesKeepOnlyKana)
{
    for (int mode : {2, 3, 10}) {
        const Pad pad(400, 400, -200, -200);
        DrawKu(pad);
        const std::u16string result = Recognize(mode);
        ASSERT_FALSE(result.empty()) << "mode " << mode;
        EXPECT_TRUE(std::all_of(result.begin(), result.end(),
            [](char16_t c) { return CandidateFilter::IsHiragana(c) || CandidateFilter::IsKatakana(c); }))
            << "mode " << mode;
        // Mode 3 admits katakana but not hiragana, as the filter table below shows, so く cannot be
        // among its candidates.
        if (mode != 3) {
            EXPECT_EQ(result.front(), u'く') << "mode " << mode;
            EXPECT_GE(result.size(), 5u);
        }
    }
}

TEST(HwRecgSysCoreTest, StrokesAreForgottenOnClearAndIgnoredOutOfOrder)
{
    const Pad pad(400, 400, -200, -200);
    DrawIchi(pad);
    HwRecgSysCore::exCallRecgSysStrokeClear();
    EXPECT_EQ(Recognize(0), u"");
    HwRecgSysCore::exCallRecgSysSetMoveStrokePosition(10, 10);
    HwRecgSysCore::exCallRecgSysSetEndStrokePosition(20, 20);
    EXPECT_EQ(Recognize(0), u"") << "a move without a start adds nothing";
}

TEST(HwRecgSysCoreTest, ATapIsAStrokeOfItsOwn)
{
    const Pad pad(400, 400, -200, -200);
    // Start and end fall on one point with no move between. On this pad (0, 200) is u 200, v 0,
    // the middle of the top edge.
    HwRecgSysCore::exCallRecgSysSetStartStrokePosition(0, 200);
    HwRecgSysCore::exCallRecgSysSetEndStrokePosition(0, 200);
    EXPECT_FALSE(Recognize(0).empty());
    DrawJuu(pad);
    EXPECT_NE(Recognize(0).front(), u'十') << "three strokes now";
}

// No Pad is built here, so the recogniser is either not yet initialised or already released by an
// earlier test, depending on the order they run in. Both have to give an empty string.
TEST(HwRecgSysCoreTest, NoRecogniserBeforeInitOrAfterRelease)
{
    HwRecgSysCore::exCallRecgSysSetStartStrokePosition(0, 0);
    HwRecgSysCore::exCallRecgSysSetEndStrokePosition(100, 0);
    EXPECT_EQ(HwRecgSysCore::exCallRecgSysRecognizeExec(), u"");
}

// A kana of the stroke table's 100 box drawn at a scale and offset in the pad.
void DrawScaled(const Pad& pad, const std::vector<std::vector<Dot>>& strokes, int scale10, Dot offset)
{
    for (const auto& stroke : strokes) {
        std::vector<Dot> corners;
        for (const Dot d : stroke)
            corners.push_back({offset.u + d.u * scale10 / 10, offset.v + d.v * scale10 / 10});
        pad.Stroke(corners);
    }
}

const std::vector<std::vector<Dot>> kYama {{{50, 10}, {50, 85}}, {{18, 40}, {18, 85}, {82, 85}}, {{82, 40}, {82, 85}}};
const std::vector<std::vector<Dot>> kTsu {{{16, 40}, {56, 30}, {78, 36}, {80, 56}, {66, 74}, {40, 84}}};
// The last two short strokes are the voicing mark that sets ば apart from は.
const std::vector<std::vector<Dot>> kBa {{{22, 18}, {20, 56}, {24, 82}, {30, 72}}, {{46, 34}, {76, 30}},
    {{62, 14}, {62, 68}, {58, 82}, {46, 84}, {42, 74}, {54, 70}, {66, 76}, {80, 88}}, {{80, 6}, {86, 20}},
    {{90, 2}, {96, 16}}};

TEST(HwRecgSysCoreTest, AWidePadReadsTheSameStrokesAsASquareOne)
{
    std::u16string square, wide;
    {
        const Pad pad(400, 400, -200, -200);
        DrawScaled(pad, kYama, 30, {50, 50});
        square = Recognize(1);
    }
    {
        const Pad pad(640, 400, -320, -200);
        // Offset 170 on a pad that starts at -320 gives the same x values as 50 on one that starts
        // at -200. Both runs therefore send identical points, and only the pad's geometry differs.
        DrawScaled(pad, kYama, 30, {170, 50});
        wide = Recognize(1);
    }
    ASSERT_FALSE(square.empty());
    EXPECT_EQ(square.front(), u'山');
    EXPECT_EQ(wide, square);
}

TEST(HwRecgSysCoreTest, VoicedAndSmallKanaAreRecognisedTheSmallOnesBySizeAndPlace)
{
    struct Case {
        const std::vector<std::vector<Dot>>* strokes;
        int scale10;
        Dot offset;
        int mode;
        std::u16string firstTwo;
    };
    // At scale 16 and offset 220, つ spans v 268 to 354, in the lower half of the pad, and the
    // small form leads with the large one kept second. At offset 20 it spans 68 to 154 and reads
    // as large.
    const Case cases[] = {
        {&kBa, 32, {40, 40}, 2, u"ば"},
        {&kBa, 32, {40, 40}, 9, u"ば"},
        {&kTsu, 44, {10, 10}, 2, u"つ"},
        {&kTsu, 16, {130, 220}, 2, u"っつ"},
        {&kTsu, 16, {130, 220}, 10, u"っつ"},
        {&kTsu, 16, {130, 20}, 2, u"つ"}, // small but high: the large form
    };
    for (const Case& c : cases) {
        const Pad pad(400, 400, -200, -200);
        DrawScaled(pad, *c.strokes, c.scale10, c.offset);
        const std::u16string result = Recognize(c.mode);
        EXPECT_EQ(result.substr(0, c.firstTwo.size()), c.firstTwo) << "mode " << c.mode << ": " << result.size();
    }
}

TEST(HwRecgSysCoreTest, WithoutTheKanaModelTheMainModelStillReadsKana)
{
    // Changed before the pad is built and restored after it is released, so the missing file is in
    // force for the whole run.
    HwRecgSysCore::SetKanaModelPath("/nonexistent/kana.model");
    testing::internal::CaptureStderr();
    std::u16string result;
    {
        const Pad pad(400, 400, -200, -200);
        DrawKu(pad);
        result = Recognize(2);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    // Restored before the ASSERT, which would leave the test at once on failure and pass the wrong
    // path on to later tests.
    HwRecgSysCore::SetKanaModelPath(HwRecgSysCore::kDefaultKanaModelPath);
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result.front(), u'く');
    EXPECT_NE(log.find("/nonexistent/kana.model"), std::string::npos) << log;
}

TEST(HwRecgSysCoreTest, MissingModelLogsOnceAndGivesEmptyResults)
{
    HwRecgSysCore::SetModelPath("/nonexistent/handwriting.model");
    testing::internal::CaptureStderr();
    // Two rounds initialise and release the recogniser twice, yet the log may hold only one line;
    // logging in each round would make the count 2.
    for (int round = 0; round < 2; ++round) {
        const Pad pad(400, 400, -200, -200);
        DrawIchi(pad);
        EXPECT_EQ(Recognize(0), u"");
    }
    const std::string log = testing::internal::GetCapturedStderr();
    HwRecgSysCore::SetModelPath(HwRecgSysCore::kDefaultModelPath);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("/nonexistent/handwriting.model"), std::string::npos) << log;
}

TEST(CandidateFilterTest, ModesAdmitTheirKinds)
{
    struct Case {
        int mode;
        char32_t c;
        bool surrogates;
        bool admitted;
    };
    // 𠮟 lies above U+FFFF and takes two UTF-16 units, so it passes only when surrogates are
    // allowed, even in mode 0. A mode outside the known range, such as 99, still admits A.
    const Case cases[] = {
        {0, U'漢', false, true},
        {0, U'A', false, true},
        {0, U'！', false, true},
        {1, U'漢', false, true},
        {1, U'か', false, false},
        {1, U'々', false, true},
        {2, U'か', false, true},
        {2, U'カ', false, false},
        {2, U'ー', false, true},
        {3, U'カ', false, true},
        {3, U'か', false, false},
        {4, U'カ', false, true},
        {4, U'1', false, false},
        {5, U'Ｑ', false, true},
        {5, U'q', false, true},
        {5, U'1', false, false},
        {6, U'７', false, true},
        {6, U'a', false, false},
        {7, U'？', false, true},
        {7, U'・', false, true},
        {7, U'漢', false, false},
        {8, U'漢', false, true},
        {8, U'か', false, false},
        {9, U'か', false, true},
        {10, U'カ', false, true},
        {10, U'漢', false, false},
        {1, U'𠮟', false, false},
        {1, U'𠮟', true, true},
        {0, U'𠮟', false, false},
        {99, U'A', false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CandidateFilter(c.mode, c.surrogates).Admits(c.c), c.admitted)
            << "mode " << c.mode << " U+" << std::hex << static_cast<unsigned>(c.c);
    }
}

} // namespace
} // namespace platform
