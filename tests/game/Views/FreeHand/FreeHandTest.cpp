// The pad against a recording recogniser: stroke capture and smoothing, the call sequence and its
// coordinates, the automatic-recognition debounce, the buttons, and a recogniser that fails to start.
#include "Input/PointerEventData.h"
#include "Log/Debug.h"
#include "Plugins/HwRecgSysCoreObject.h"
#include "Render/Camera.h"
#include "UI/Button.h"
#include "UI/LineRenderer.h"
#include "game/Views/FreeHand/PadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game::test {
namespace {

using Mode = FreeHand::RecgMode;

// The log shared by a test and the recognisers it causes to be made. Each call is one text entry
// in call order, its name followed by its arguments, as in "Start 10 349".
struct Recording {
    std::vector<std::string> calls;
    // Both answers are read when the recogniser is called, so a test can change them between two
    // starts.
    std::u16string initResult = HwRecgSysCoreObject::InitSucceeded;
    std::u16string candidates = u"十千土";

    // Matches the beginning of an entry, so "Move" finds "Move -10 450" whatever its coordinates.
    // "Recognize" and "Release" share their first two letters, so a shorter prefix would mix them.
    int Count(const std::string& prefix) const
    {
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
    }
};

// Shares its recording: pads left at the test's end release theirs when the engine goes.
class RecordingCore final : public HwRecgSysCoreObject {
public:
    explicit RecordingCore(std::shared_ptr<Recording> recording) : shared(std::move(recording)), r(*shared) {}

    std::u16string exCallRecgSysInit(int width, int height, int xMin, int yMin) override
    {
        Note("Init", width, height, xMin, yMin);
        return r.initResult;
    }
    void exCallRecgSysSetRecgMode(int mode) override { r.calls.push_back("Mode " + std::to_string(mode)); }
    void exCallRecgSysSetRecgSurrogateEnabled(bool enabled) override
    {
        r.calls.push_back(std::string("Surrogate ") + (enabled ? "on" : "off"));
    }
    void exCallRecgSysSetStartStrokePosition(int x, int y) override { Note("Start", x, y); }
    void exCallRecgSysSetMoveStrokePosition(int x, int y) override { Note("Move", x, y); }
    void exCallRecgSysSetEndStrokePosition(int x, int y) override { Note("End", x, y); }
    std::u16string exCallRecgSysRecognizeExec() override
    {
        r.calls.push_back("Recognize");
        return r.candidates;
    }
    void exCallRecgSysStrokeClear() override { r.calls.push_back("Clear"); }
    void exCallRecgSysRelease() override { r.calls.push_back("Release"); }

private:
    // Joins the name and the numbers with single spaces. The braced list needs at least one value
    // to compile, so calls without numbers push their text directly.
    template <class... Ints>
    void Note(const std::string& name, Ints... values)
    {
        std::string call = name;
        for (int value : {values...})
            call += " " + std::to_string(value);
        r.calls.push_back(call);
    }

    // Must stay declared before r: members are initialised in declaration order, and r is bound to
    // the object this pointer owns.
    std::shared_ptr<Recording> shared;
    Recording& r;
};

// Puts a recording recogniser behind the pad. The factory hands the same log to each core it
// makes, so the calls of two pads end up in one list.
class FreeHandTest : public PadFixture {
protected:
    std::shared_ptr<Recording> shared = std::make_shared<Recording>();
    Recording& recording = *shared;

    void SetUp() override
    {
        PadFixture::SetUp();
        // Has to be in place before MakePad, whose initializeNative starts the recogniser. The
        // factory reads the fixture through this.
        HwRecgSysCoreObject::SetFactory([this] { return std::make_unique<RecordingCore>(shared); });
    }
    void TearDown() override
    {
        // The factory captured the fixture, so it is taken out before the fixture goes. Cores
        // still alive keep the log through their own shared pointer.
        HwRecgSysCoreObject::SetFactory(nullptr);
        PadFixture::TearDown();
    }

    // World point on screen: the camera shows 10 units over the screen's 1136 pixels, centred.
    static engine::Vector2 LocalOfWorld(engine::Vector2 world)
    {
        // 1136 pixels over 10 units give 113.6 pixels per unit. The screen centre cancels out
        // below, leaving world * ppu - PadPosition: world (-1, 0) becomes local (-113.6, 100), as
        // the pad sits 100 below the centre.
        const float ppu = engine::Camera::main().pixelsPerUnit();
        return engine::Vector2(320, 568) + world * ppu - (engine::Vector2(320, 568) + PadPosition);
    }
    // Needs at least one stroke on the pad, since back() on an empty list is undefined.
    const std::vector<engine::Vector3>& LastLine() const { return pad->Lines().back()->positions(); }
    bool Shown(const engine::Ref<engine::Button>& button) const { return button->gameObject().activeSelf(); }
};

void ExpectNear(engine::Vector3 actual, engine::Vector2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4F) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4F) << what;
    EXPECT_EQ(actual.z, 0) << what;
}

TEST_F(FreeHandTest, SmoothsStrokesThroughMidpointsWithTwentyPositionsPerUnit)
{
    MakePad();
    // World x: -1, 0, 1.05, then released at 2.15. Midpoints -0.5, 0.525, 1.6: the segments between them
    // are 1.025 and 1.075 units long, so 20 and 21 curve positions fill them in.
    Stroke({LocalOfWorld({-1, 0}), LocalOfWorld({0, 0}), LocalOfWorld({1.05F, 0})}, LocalOfWorld({2.15F, 0}));
    ASSERT_EQ(pad->StrokeCount(), 1);
    EXPECT_EQ(pad->Strokes().back().size(), 4u) << "three points and the release point";
    const std::vector<engine::Vector3>& line = LastLine();
    // At twenty per unit the segments give 20.5 and 21.5, cut to 20 and 21. Each curve adds its
    // end point, so the total is 45 and the first curve fills indices 2 to 22.
    ASSERT_EQ(line.size(), 1u + 1u + (20u + 1u) + (21u + 1u));
    ExpectNear(line[0], {-1, 0}, "the first point itself");
    ExpectNear(line[1], {-0.5F, 0}, "midpoint of the first two");
    ExpectNear(line[22], {0.525F, 0}, "end of the first curve");
    ExpectNear(line.back(), {1.6F, 0}, "a long stroke ends at the midpoint of its last two points");
    // Equal neighbours pass; a single step backwards along x fails.
    EXPECT_TRUE(std::is_sorted(line.begin(), line.end(), [](auto a, auto b) { return a.x < b.x; }));

    const engine::LineRenderer& renderer = *pad->Lines().back();
    EXPECT_EQ(renderer.sortingLayerName(), "UI");
    EXPECT_EQ(renderer.sortingOrder(), 10);
    EXPECT_EQ(renderer.numCapVertices(), 10);
    EXPECT_FALSE(renderer.useWorldSpace());
    EXPECT_FLOAT_EQ(renderer.startWidth(), PreferenceData::LineWidth());
}

TEST_F(FreeHandTest, ATapDrawsTwoPositionsAndRepeatedPointsAreDropped)
{
    MakePad();
    Stroke({{10, 10}});
    ASSERT_EQ(LastLine().size(), 2u);
    EXPECT_EQ(LastLine()[0], LastLine()[1]);
    EXPECT_EQ(recording.Count("Start"), 1);
    // Stroke also moves the pointer to the first point before pressing. That move lies outside the
    // stroke and must not be recorded.
    EXPECT_EQ(recording.Count("Move"), 0);
    EXPECT_EQ(recording.Count("End"), 1);

    Stroke({{0, 0}, {30, 0}, {30, 0}, {30, 0}, {60, 0}});
    // The points kept are 0, 30 and 60, then the release at 60 again: a release is stored even
    // where it equals the last point.
    EXPECT_EQ(pad->Strokes().back().size(), 4u) << "the repeats are dropped, the release point is kept";
    // The log still holds the tap, which added no Move, so the two are the points at 30 and 60.
    EXPECT_EQ(recording.Count("Move"), 2) << "only added points reach the recogniser";
    EXPECT_EQ(pad->Lines()[1]->transform().localPosition().z, -1) << "each stroke in front of the older ones";
}

TEST_F(FreeHandTest, StreamsPadCoordinatesTruncatedWithYFromTheTopEdge)
{
    MakePad();
    // Pad 400 x 400 with its pivot at the centre: x is local x, y is 400 - local y, both toward zero.
    Stroke({{10.7F, 50.6F}, {-10.7F, -50.6F}, {-30.2F, 420.5F}});
    // Worked through: 400 - 50.6 = 349.4 gives 349, and 400 + 50.6 = 450.6 gives 450. The last
    // point gives 400 - 420.5 = -20.5, which becomes -20 where rounding down would give -21. It
    // lies above the pad and is passed on unclamped. The mode and surrogate entries come from
    // MakePad.
    const std::vector<std::string> expected {
        "Init 400 400 -200 -200",
        "Mode 8",
        "Surrogate on",
        "Start 10 349",
        "Move -10 450",
        "Move -30 -20",
        "End -30 -20",
    };
    EXPECT_EQ(recording.calls, expected);

    pad->SetRecgMode(Mode::Hiragana);
    pad->Clear();
    engine::Object::Destroy(pad->gameObject());
    Frame();
    // Compares the last four calls, leaving out the start and the stroke. Read after a frame has
    // run, so that the destroyed pad has let go of its recogniser; the strokes are cleared before
    // the release.
    const std::vector<std::string> tail(recording.calls.end() - 4, recording.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string> {"Mode 2", "Clear", "Clear", "Release"}));
}

TEST_F(FreeHandTest, RecognisesOnceHalfASecondAfterTheLastOfCloseStrokes)
{
    MakePad();
    ASSERT_TRUE(pad->IsRecognizeAuto()) << "automatic by default";
    Stroke({{-100, 0}, {100, 0}});
    EXPECT_TRUE(pad->IsRunningRecognize());
    headless.RunFor(0.3F);
    // The second stroke begins 0.3 s later and is held for 0.4 s.
    engine::Input::InjectPointer(engine::PointerAction::Down, Screen({0, 100}));
    // By the end of this wait 0.7 s have passed since the first stroke ended, so a countdown that
    // the press had left running would have fired.
    headless.RunFor(0.4F);
    EXPECT_EQ(recording.Count("Recognize"), 0) << "the stroke begun postponed it";
    engine::Input::InjectPointer(engine::PointerAction::Move, Screen({0, -100}));
    engine::Input::InjectPointer(engine::PointerAction::Up, Screen({0, -100}));
    Frame();
    EXPECT_EQ(pad->StrokeCount(), 2);
    // The countdown starts afresh at the second release: 0.45 s is still short of the half second,
    // and the 0.1 s further on brings it to 0.55 s, past it.
    headless.RunFor(0.45F);
    EXPECT_EQ(recording.Count("Recognize"), 0) << "half a second after the second stroke's end";
    headless.RunFor(0.1F);
    EXPECT_EQ(recording.Count("Recognize"), 1);
    EXPECT_FALSE(pad->IsRunningRecognize());
    EXPECT_EQ(reported, std::vector<std::u16string> {u"十千土"});
    EXPECT_EQ(pad->ResultString(), u"十千土");
    // Twice the delay with no new stroke: the recognition must not repeat itself.
    headless.RunFor(1);
    EXPECT_EQ(recording.Count("Recognize"), 1);
}

TEST_F(FreeHandTest, ClearCancelsAPendingRecognitionAndHidesTheButtons)
{
    MakePad();
    EXPECT_FALSE(Shown(pad->clearButton));
    EXPECT_FALSE(Shown(pad->recognizeButton));
    int cleared = 0;
    pad->ClearEvents().Add(*pad, [&cleared] { ++cleared; });
    Stroke({{-100, 0}, {100, 0}});
    EXPECT_TRUE(Shown(pad->clearButton));
    pad->clearButton->Press();
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(pad->IsRunningRecognize());
    // Longer than the half-second delay, so a recognition that survived the clearing would have
    // been reported by now.
    headless.RunFor(1);
    EXPECT_TRUE(reported.empty()) << "nothing reported on the cleared pad";
    EXPECT_EQ(pad->StrokeCount(), 0);
    EXPECT_FALSE(Shown(pad->clearButton));
    EXPECT_EQ(pad->lineParent->childCount(), 0) << "the stroke objects are gone by the frame's end";
}

TEST_F(FreeHandTest, ManualRecognitionShowsTheButtonWhileStrokesExist)
{
    MakePad();
    Stroke({{-100, 0}, {100, 0}});
    pad->SetRecognize(false);
    EXPECT_TRUE(Shown(pad->recognizeButton)) << "switched off with a stroke on the pad";
    // Lets time run and empties the list, so that a report left over from the first stroke can't
    // be taken for one of the second.
    headless.RunFor(1);
    reported.clear();
    Stroke({{0, 100}, {0, -100}});
    headless.RunFor(1);
    EXPECT_TRUE(reported.empty()) << "no automatic recognition";
    // The result is checked without running a frame, so the button has to recognise within the
    // press itself.
    pad->recognizeButton->Press();
    EXPECT_EQ(reported, std::vector<std::u16string> {u"十千土"});
    EXPECT_TRUE(Shown(pad->recognizeButton)) << "tapping leaves it shown";
    pad->Clear();
    EXPECT_FALSE(Shown(pad->recognizeButton));
    pad->SetRecognize(true);
    EXPECT_FALSE(Shown(pad->recognizeButton));
}

TEST_F(FreeHandTest, UndoRemovesTheLastStrokeAndIgnoresAnEmptyPad)
{
    MakePad();
    pad->OneStrokeClear();
    EXPECT_EQ(pad->StrokeCount(), 0);
    Stroke({{-100, 0}, {100, 0}});
    Stroke({{0, 100}, {0, -100}});
    // No frame runs between the two undos. The pad's own lists must shrink at once, while the
    // stroke objects are counted only after the next frame.
    pad->OneStrokeClear();
    pad->OneStrokeClear();
    EXPECT_EQ(pad->StrokeCount(), 0);
    EXPECT_TRUE(pad->Lines().empty());
    EXPECT_TRUE(pad->Strokes().empty());
    Frame();
    EXPECT_EQ(pad->lineParent->childCount(), 0) << "both strokes' objects, though undone in one frame";
    EXPECT_EQ(recording.Count("Clear"), 0) << "undo tells no recogniser";
}

TEST_F(FreeHandTest, PointerEventsOutsideAStrokeOrWhileDisabledDoNothing)
{
    MakePad();
    engine::PointerEventData data;
    data.position = Screen({0, 0});
    // The handlers are called directly, with no press before them, which is how a drag or release
    // arrives that began elsewhere.
    pad->OnDrag(data);
    pad->OnPointUp(data);
    EXPECT_EQ(pad->StrokeCount(), 0);
    EXPECT_EQ(recording.Count("End"), 0);
    pad->SetEnabled(false);
    Stroke({{-100, 0}, {100, 0}});
    EXPECT_EQ(pad->StrokeCount(), 0);
    pad->SetEnabled(true);
    Stroke({{-100, 0}, {100, 0}});
    // One stroke, not two: what was drawn while the pad was disabled is not kept for later.
    EXPECT_EQ(pad->StrokeCount(), 1);
}

TEST_F(FreeHandTest, StrokesShowWhileThePadIsActiveAndGoWithIt)
{
    MakePad();
    Stroke({{-100, 0}, {100, 0}});
    engine::GameObject& lines = pad->lineParent->gameObject();
    pad->SetEnabled(false);
    EXPECT_TRUE(lines.activeSelf()) << "a disabled pad keeps its strokes on view";
    pad->SetEnabled(true);
    canvasObject->SetActive(false);
    EXPECT_FALSE(lines.activeSelf()) << "hidden with the pad";
    canvasObject->SetActive(true);
    EXPECT_TRUE(lines.activeSelf());
    // Taken while the pad still exists, as its list can't be asked afterwards. The reference
    // compares equal to null once its object is destroyed.
    const engine::Ref<engine::LineRenderer> line = pad->Lines().back();
    engine::Object::Destroy(pad->gameObject());
    Frame();
    EXPECT_EQ(line, nullptr) << "the stroke objects go with the pad";
}

TEST_F(FreeHandTest, TakesPenWidthColourAndAutomaticModeFromTheSettings)
{
    // Written before the pad is made, so that it starts with these values. The width setting 2 is
    // a choice that stands for 0.3, not a width itself.
    PreferenceData::SetLineWidthValue(2);
    PreferenceData::SetLineColorValue(2);
    PreferenceData::SetRecognizeAuto(false);
    MakePad();
    EXPECT_FALSE(pad->IsRecognizeAuto());
    Stroke({{-100, 0}, {100, 0}});
    EXPECT_FLOAT_EQ(pad->Lines().back()->startWidth(), 0.3F);
    EXPECT_EQ(pad->Lines().back()->startColor(), PreferenceData::LineColor());
    pad->SetLineWidth(0.2F);
    Stroke({{0, 100}, {0, -100}});
    // The new width of 0.2 applies to strokes drawn after the call; the first stroke, at the front
    // of the list, stays at 0.3.
    EXPECT_FLOAT_EQ(pad->Lines().front()->startWidth(), 0.3F) << "earlier strokes keep their width";
    EXPECT_FLOAT_EQ(pad->Lines().back()->endWidth(), 0.2F);
}

TEST_F(FreeHandTest, AFailedStartIsLoggedOnceAndReportedAsUnavailable)
{
    std::vector<std::string> errors;
    engine::Debug::SetSink([&errors](engine::LogType type, std::string_view line) {
        if (type == engine::LogType::Error)
            errors.emplace_back(line);
    });
    // Set before MakePad because the answer is read during the start.
    recording.initResult = u"NG: no handwriting model";
    recording.candidates = u"";
    MakePad();
    EXPECT_FALSE(pad->IsRecognizerAvailable());
    Stroke({{-100, 0}, {100, 0}});
    headless.RunFor(0.6F);
    // One empty string, not an empty list: the recognition ran and reported that it found nothing.
    EXPECT_EQ(reported, std::vector<std::u16string> {u""}) << "drawing and recognition still run";
    // Built by hand because MakePad would replace pad. This start fails too, yet the log below
    // must hold a single error for both pads.
    FreeHand& second = FreeHandPrefab::Build(*MakeRect("Pad2", canvasObject, {0, 300}, {200, 200}));
    second.initializeNative(Mode::All);
    EXPECT_FALSE(second.IsRecognizerAvailable());
    // The sink writes into the local list, so it is removed before the assertion below can leave
    // the test early.
    engine::Debug::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no handwriting model"), std::string::npos) << errors[0];

    recording.initResult = HwRecgSysCoreObject::InitSucceeded;
    second.initializeNative(Mode::All);
    EXPECT_TRUE(second.IsRecognizerAvailable());
    // One release across both pads: the second pad's failed recogniser goes when its replacement
    // starts, while the first pad still holds its own.
    EXPECT_EQ(recording.Count("Release"), 1) << "the second start released the first object";
}

} // namespace
} // namespace game::test
