#include "HwRecgSysCore.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "CandidateFilter.h"
#include "PlatformLog.h"
#include "Text/Utf.h"
#include "ZinniaModel.h"

namespace platform {
namespace {

// Candidates asked of zinnia when the mode keeps most of the model.
constexpr std::size_t kBroadSearchDepth = 500;
// Enough of the model that modes keeping only kana or digits still find several.
constexpr std::size_t kNarrowSearchDepth = 2000;

struct Pad {
    int width = 0;
    int height = 0;
    int xMin = 0;
    int yMin = 0;
    int side = 1;
};

struct RecognizerState {
    std::mutex lock;
    std::string modelPath = HwRecgSysCore::kDefaultModelPath;
    std::unique_ptr<ZinniaModel> model;
    bool missingModelLogged = false;
    int users = 0;
    Pad pad;
    int mode = 0;
    bool surrogatesEnabled = false;
    bool strokeOpen = false;
    std::vector<ZinniaModel::Stroke> strokes;
};

RecognizerState& State()
{
    static RecognizerState state;
    return state;
}

bool LoadModel(RecognizerState& state)
{
    if (state.model && state.model->isOpen()) {
        return true;
    }
    state.model = std::make_unique<ZinniaModel>();
    if (state.model->Open(state.modelPath)) {
        state.missingModelLogged = false;
        return true;
    }
    if (!state.missingModelLogged) {
        PlatformLog::Error("HwRecgSysCore", "handwriting recognition is off: " + state.model->Error());
        state.missingModelLogged = true;
    }
    return false;
}

// Pad coordinates into the square box, centring the pad in it.
ZinniaModel::Point ToBox(const Pad& pad, int x, int y)
{
    const int left = x - pad.xMin + (pad.side - pad.width) / 2;
    const int top = y + pad.yMin + (pad.side - pad.height) / 2;
    return {left, top};
}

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
    state.strokes.back().push_back(ToBox(state.pad, x, y));
    state.strokeOpen = !endsStroke;
}

// The code point of a text that holds exactly one, else 0.
char32_t SingleCodePoint(const std::string& text)
{
    if (text.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
    const char32_t lead = byte(0);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() != length)
        return 0;
    if (length == 1)
        return lead;
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        value = (value << 6) | (byte(i) & 0x3F);
    }
    return value;
}

} // namespace

std::u16string HwRecgSysCore::exCallRecgSysInit(int width, int height, int xMin, int yMin)
{
    RecognizerState& state = State();
    std::lock_guard guard(state.lock);
    ++state.users;
    state.pad = {width, height, xMin, yMin, std::max({width, height, 1})};
    state.strokes.clear();
    state.strokeOpen = false;
    return LoadModel(state) ? HwRecgSysCore::kInitSucceeded : u"NG: no handwriting model";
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

std::u16string HwRecgSysCore::exCallRecgSysRecognizeExec()
{
    RecognizerState& state = State();
    std::lock_guard guard(state.lock);
    if (state.users == 0 || !state.model || !state.model->isOpen()) {
        return u"";
    }
    const CandidateFilter filter(state.mode, state.surrogatesEnabled);
    const std::size_t depth = filter.IsNarrow() ? kNarrowSearchDepth : kBroadSearchDepth;
    std::u16string result;
    std::size_t kept = 0;
    for (const std::string& candidate : state.model->Classify(state.strokes, state.pad.side, depth)) {
        const char32_t codePoint = SingleCodePoint(candidate);
        if (codePoint != 0 && filter.Admits(codePoint)) {
            result += engine::ToUtf16(candidate);
            if (++kept == kMaxCandidates)
                break;
        }
    }
    return result;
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
        state.model.reset();
        state.strokes.clear();
        state.strokeOpen = false;
    }
}

void HwRecgSysCore::SetModelPath(const std::string& path)
{
    RecognizerState& state = State();
    std::lock_guard guard(state.lock);
    if (path != state.modelPath) {
        state.modelPath = path;
        state.model.reset();
        state.missingModelLogged = false;
    }
}

std::string HwRecgSysCore::ModelPath()
{
    std::lock_guard guard(State().lock);
    return State().modelPath;
}

} // namespace platform
