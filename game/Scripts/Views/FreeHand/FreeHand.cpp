/*
 * Feeds drawn strokes to a handwriting recogniser and reports its answer through strokeEndEvents.
 * Each touch handler lets FreeHandLine draw first and then sends the touch on; the end of a stroke
 * starts a delayed recognition or shows the button, depending on isRecognizeAuto. initializeNative
 * has to run before strokes can reach the recogniser, which the pad owns until ReleaseRecognizer.
 */
#include "Views/FreeHand/FreeHand.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Data/PreferenceData.h"
#include "Framework/GameLog.h"
#include "Input/Input.h"
#include "Plugins/HwRecgSysCoreObject.h"
#include "Routines/Wait.h"
#include "UI/Button.h"
#include "UI/RectTransformUtility.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

// Toward zero, into the range of a 32-bit integer (not a number reads as 0).
int Truncate(float value)
{
    if (std::isnan(value))
        return 0;
    // Clamped as double, which holds both int limits exactly; converting an out-of-range float
    // straight to int is undefined behaviour.
    constexpr double low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    const double truncated = std::trunc(static_cast<double>(value));
    return static_cast<int>(truncated < low ? low : (truncated > high ? high : truncated));
}

std::u16string RectText(const engine::Rect& rect)
{
    return TextFormat::Format(u"(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", rect.x, rect.y, rect.width,
        rect.height);
}

// Logged once while the recogniser keeps failing to start, again after it has started once.
bool& StartFailureLogged()
{
    // A function static, so one flag serves all pads.
    static bool logged = false;
    return logged;
}

} // namespace

FreeHand::~FreeHand() { ReleaseRecognizer(); }

void FreeHand::Awake() { isRecognizeAuto = PreferenceData::RecognizeAuto(); }

void FreeHand::Start()
{
    FreeHandLine::Start();
    SetRecognizeButtonShown(false);
}

void FreeHand::OnDestroy()
{
    ReleaseRecognizer();
    FreeHandLine::OnDestroy();
}

// ---- set-up

void FreeHand::initializeNative(RecgMode mode)
{
    recgMode = mode;
    rectTrans = &transform();
    const engine::Rect rect = transform().rect();
    // Kept for flipping y later; a pad resized afterwards needs initializeNative again.
    hwDrawAreaHeight = rect.height;
    GameLog::Log(u"[FreeHand]initializeNative:recgMode={0}, rectTrans.rect={1}", mode, RectText(rect));
    // A repeated call drops the earlier recogniser before creating the next.
    ReleaseRecognizer();
    hwRecgSysCore = HwRecgSysCoreObject::Create();
    const std::u16string result = hwRecgSysCore->exCallRecgSysInit(
        Truncate(rect.width), Truncate(rect.height), Truncate(rect.xMin()), Truncate(rect.yMin()));
    GameLog::Log(u"HwRecgSysInitResult:{0}", result);
    // The recogniser object is kept even when its start failed, so later calls still go to it.
    recognizerAvailable = result == HwRecgSysCoreObject::InitSucceeded;
    if (recognizerAvailable) {
        StartFailureLogged() = false;
    } else if (!StartFailureLogged()) {
        StartFailureLogged() = true;
        GameLog::Error(u"[FreeHand]handwriting recognition is unavailable: {0}", result);
    }
    hwRecgSysCore->exCallRecgSysSetRecgMode(static_cast<int>(mode));
}

void FreeHand::SetRecgMode(RecgMode mode)
{
    GameLog::Log(u"[FreeHand]SetRecgMode:{0}", mode);
    // Before initializeNative this only stores the mode, and initializeNative then overwrites it
    // with its own argument.
    recgMode = mode;
    if (hwRecgSysCore)
        hwRecgSysCore->exCallRecgSysSetRecgMode(static_cast<int>(mode));
}

void FreeHand::SetRecgSurrogateEnabled(bool enable)
{
    GameLog::Log(u"[FreeHand]SetRecgSurrogateEnabled:{0}", enable);
    // Nothing is stored here, so the setting has to be made after initializeNative, and again
    // after each new one.
    if (hwRecgSysCore)
        hwRecgSysCore->exCallRecgSysSetRecgSurrogateEnabled(enable);
}

// ---- recognition

void FreeHand::SetRecognize(bool isAuto)
{
    isRecognizeAuto = isAuto;
    SetRecognizeButtonShown(!isAuto && StrokeCount() > 0);
}

void FreeHand::ExecuteRecognize()
{
    // Stays empty without a recogniser, so listeners are still told and resultString does not keep
    // an older answer.
    std::u16string result;
    if (hwRecgSysCore) {
        recgResultString = hwRecgSysCore->exCallRecgSysRecognizeExec();
        result = recgResultString;
    }
    resultString = result;
    strokeEndEvents.Invoke(resultString);
}

void FreeHand::StartRecognize()
{
    // Restarts the delay, so at most one recognition is pending.
    StopRecognizeRoutine();
    runningRecognizeRoutine = StartRoutine(RecognizeRoutine());
}

void FreeHand::StopRecognizeRoutine()
{
    if (runningRecognizeRoutine.IsRunning())
        StopRoutine(runningRecognizeRoutine);
    runningRecognizeRoutine = {};
}

bool FreeHand::IsRunningRecognize() const { return runningRecognizeRoutine.IsRunning(); }

engine::Routine FreeHand::RecognizeRoutine()
{
    co_await engine::Wait::Seconds(RecognizeDelaySeconds);
    // Cleared first, so that a handler that starts a new recognition keeps it.
    runningRecognizeRoutine = {};
    ExecuteRecognize();
}

void FreeHand::Clear()
{
    FreeHandLine::Clear();
    // A recognition still pending would report on the cleared pad.
    StopRecognizeRoutine();
    if (hwRecgSysCore)
        hwRecgSysCore->exCallRecgSysStrokeClear();
    if (!isRecognizeAuto)
        SetRecognizeButtonShown(false);
}

// ---- strokes

void FreeHand::touchBegin(engine::PointerEventData& eventData)
{
    // A character may take several strokes: if one ends at 1.0 s and the next begins at 1.3 s, the
    // recognition due at 1.5 s is dropped.
    StopRecognizeRoutine();
    FreeHandLine::touchBegin(eventData);
    SendTouchPosition();
}

void FreeHand::touchMove(engine::PointerEventData& eventData)
{
    FreeHandLine::touchMove(eventData);
    // The base call has just set isAdd; a move that repeats the last point is neither drawn nor
    // sent.
    if (isAdd)
        SendTouchPosition();
}

void FreeHand::touchEnd(engine::PointerEventData& eventData)
{
    FreeHandLine::touchEnd(eventData);
    SendTouchPosition();
    if (isRecognizeAuto)
        StartRecognize();
    else
        SetRecognizeButtonShown(true);
}

void FreeHand::SendTouchPosition()
{
    engine::RectTransform* rect = rectTrans.get();
    // The position comes from the live touch, not from the event, so with no touch the line is
    // drawn but nothing is sent.
    if (!hwRecgSysCore || rect == nullptr || engine::Input::touchCount() == 0)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, touch.position, local))
        return;
    const int x = Truncate(local.x);
    // Subtracted before truncating: height 300 and local y 120.6 give 179.4, sent as 179.
    const int y = Truncate(hwDrawAreaHeight - local.y);
    switch (touch.phase) {
    case engine::TouchPhase::Began: hwRecgSysCore->exCallRecgSysSetStartStrokePosition(x, y); break;
    case engine::TouchPhase::Moved: hwRecgSysCore->exCallRecgSysSetMoveStrokePosition(x, y); break;
    case engine::TouchPhase::Ended: hwRecgSysCore->exCallRecgSysSetEndStrokePosition(x, y); break;
    default: break;
    }
}

void FreeHand::ReleaseRecognizer()
{
    // OnDestroy and the destructor both come here, so the second call must find nothing to do.
    if (!hwRecgSysCore)
        return;
    hwRecgSysCore->exCallRecgSysStrokeClear();
    hwRecgSysCore->exCallRecgSysRelease();
    hwRecgSysCore.reset();
    recognizerAvailable = false;
}

void FreeHand::SetRecognizeButtonShown(bool shown)
{
    if (engine::Button* button = recognizeButton.get())
        button->gameObject().SetActive(shown);
}

} // namespace game
