#include "HwRecgSysCore.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "CandidateList.h"
#include "InkFrame.h"
#include "PlatformLog.h"
#include "StrokeCounts.h"
#include "ZinniaModel.h"

namespace platform {
namespace {

// Candidates asked of zinnia when the mode keeps most of the model.
constexpr std::size_t kBroadSearchDepth = 500;
// Enough of the model that modes keeping only kana or digits still find several.
constexpr std::size_t kNarrowSearchDepth = 2000;
// The kana model knows no kanji: it is trusted only for the stroke counts it was trained with, and where
// the mode admits kanji its scores weigh less than the main model's.
constexpr float kKanaScoreOffsetAmongKanji = -0.5f;

struct Pad {
    int width = 0;
    int height = 0;
    int xMin = 0;
    int yMin = 0;
};

// One model file: opened on first use, its failure logged once.
struct ModelSlot {
    const char* purpose; // what is off when the model cannot be opened
    std::string path;
    std::unique_ptr<ZinniaModel> model;
    bool failureLogged = false;
    StrokeCounts strokeCounts;

    bool Load()
    {
        if (model && model->isOpen())
            return true;
        if (path.empty())
            return false;
        model = std::make_unique<ZinniaModel>();
        if (model->Open(path)) {
            failureLogged = false;
            strokeCounts.Load(path + ".counts");
            return true;
        }
        if (!failureLogged) {
            PlatformLog::Error("HwRecgSysCore", std::string(purpose) + " is off: " + model->Error());
            failureLogged = true;
        }
        return false;
    }
    bool IsOpen() const { return model && model->isOpen(); }
    void SetPath(const std::string& newPath)
    {
        if (newPath != path) {
            path = newPath;
            model.reset();
            failureLogged = false;
        }
    }
};

struct RecognizerState {
    std::mutex lock;
    ModelSlot main {"handwriting recognition", HwRecgSysCore::kDefaultModelPath, nullptr, false, {}};
    ModelSlot kana {"recognition of every kana", HwRecgSysCore::kDefaultKanaModelPath, nullptr, false, {}};
    int users = 0;
    Pad pad;
    int mode = 0;
    bool surrogatesEnabled = false;
    bool strokeOpen = false;
    std::vector<InkFrame::Stroke> strokes; // from the pad's top-left corner
    HwRecgSysCore::InkListener inkListener;
};

RecognizerState& State()
{
    static RecognizerState state;
    return state;
}

// Pad coordinates from the pad's top-left corner.
InkFrame::Point FromTopLeft(const Pad& pad, int x, int y) { return {x - pad.xMin, y + pad.yMin}; }

void AddPoint(bool startsStroke, bool endsStroke, int x, int y)
{
    RecognizerState& state = State();
    std::lock_guard guard(state.lock);
    if (state.users == 0 || (!startsStroke && !state.strokeOpen)) {
        return;
    }
    if (startsStroke) {
        state.strokes.emplace_back();
    }
    state.strokes.back().push_back(FromTopLeft(state.pad, x, y));
    state.strokeOpen = !endsStroke;
}

} // namespace

std::u16string HwRecgSysCore::exCallRecgSysInit(int width, int height, int xMin, int yMin)
{
    RecognizerState& state = State();
    std::lock_guard guard(state.lock);
    ++state.users;
    state.pad = {width, height, xMin, yMin};
    state.strokes.clear();
    state.strokeOpen = false;
    const bool loaded = state.main.Load();
    state.kana.Load();
    return loaded ? HwRecgSysCore::kInitSucceeded : u"NG: no handwriting model";
}

void HwRecgSysCore::exCallRecgSysSetRecgMode(int mode)
{
    std::lock_guard guard(State().lock);
    State().mode = mode;
}

void HwRecgSysCore::exCallRecgSysSetRecgSurrogateEnabled(bool enabled)
{
    std::lock_guard guard(State().lock);
    State().surrogatesEnabled = enabled;
}

void HwRecgSysCore::exCallRecgSysSetStartStrokePosition(int x, int y) { AddPoint(true, false, x, y); }

void HwRecgSysCore::exCallRecgSysSetMoveStrokePosition(int x, int y) { AddPoint(false, false, x, y); }

void HwRecgSysCore::exCallRecgSysSetEndStrokePosition(int x, int y) { AddPoint(false, true, x, y); }

// The main model holds the kanji (and some kana); the kana model every kana the modes admit. Both
// are asked where the mode admits kana, and their candidates merged by score.
std::u16string HwRecgSysCore::exCallRecgSysRecognizeExec()
{
    RecognizerState& state = State();
    std::lock_guard guard(state.lock);
    if (state.users == 0 || !state.main.IsOpen()) {
        return u"";
    }
    if (state.inkListener)
        state.inkListener(state.pad.width, state.pad.height, state.strokes);
    const CandidateFilter filter(state.mode, state.surrogatesEnabled);
    const InkFrame ink(state.strokes, state.pad.width, state.pad.height);
    CandidateList candidates(filter);
    candidates.Add(state.main.model->Classify(ink.InPadBox(InkFrame::kBoxSide), InkFrame::kBoxSide,
        filter.IsNarrow() ? kNarrowSearchDepth : kBroadSearchDepth));
    if (filter.AdmitsKana() && state.kana.IsOpen()) {
        candidates.Add(state.kana.model->Classify(
                           ink.Fitted(InkFrame::kBoxSide), InkFrame::kBoxSide, state.kana.model->ClassCount()),
            filter.IsNarrow() ? 0.0f : kKanaScoreOffsetAmongKanji, &state.kana.strokeCounts, state.strokes.size());
    }
    return candidates.Best(kMaxCandidates, ink.LooksSmall());
}

void HwRecgSysCore::exCallRecgSysStrokeClear()
{
    std::lock_guard guard(State().lock);
    State().strokes.clear();
    State().strokeOpen = false;
}

void HwRecgSysCore::exCallRecgSysRelease()
{
    RecognizerState& state = State();
    std::lock_guard guard(state.lock);
    state.users = std::max(0, state.users - 1);
    if (state.users == 0) {
        state.main.model.reset();
        state.kana.model.reset();
        state.strokes.clear();
        state.strokeOpen = false;
    }
}

void HwRecgSysCore::SetModelPath(const std::string& path)
{
    std::lock_guard guard(State().lock);
    State().main.SetPath(path);
}

std::string HwRecgSysCore::ModelPath()
{
    std::lock_guard guard(State().lock);
    return State().main.path;
}

void HwRecgSysCore::SetInkListener(InkListener listener)
{
    std::lock_guard guard(State().lock);
    State().inkListener = std::move(listener);
}

void HwRecgSysCore::SetKanaModelPath(const std::string& path)
{
    std::lock_guard guard(State().lock);
    State().kana.SetPath(path);
}

} // namespace platform
