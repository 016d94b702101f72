#pragma once
// The recogniser object a handwriting pad holds, one per pad: each call goes to the platform's
// recogniser under the same name. Tests put a recording fake in its place through SetFactory.
#include <functional>
#include <memory>
#include <string>

namespace game {

class HwRecgSysCoreObject {
public:
    using Factory = std::function<std::unique_ptr<HwRecgSysCoreObject>()>;

    // What exCallRecgSysInit returns when the recogniser is ready.
    static const std::u16string InitSucceeded;

    virtual ~HwRecgSysCoreObject() = default;

    virtual std::u16string exCallRecgSysInit(int width, int height, int xMin, int yMin);
    virtual void exCallRecgSysSetRecgMode(int mode);
    virtual void exCallRecgSysSetRecgSurrogateEnabled(bool enabled);
    virtual void exCallRecgSysSetStartStrokePosition(int x, int y);
    virtual void exCallRecgSysSetMoveStrokePosition(int x, int y);
    virtual void exCallRecgSysSetEndStrokePosition(int x, int y);
    virtual std::u16string exCallRecgSysRecognizeExec();
    virtual void exCallRecgSysStrokeClear();
    virtual void exCallRecgSysRelease();

    // A new object from the factory in use; an empty factory restores the platform's recogniser.
    static std::unique_ptr<HwRecgSysCoreObject> Create();
    static void SetFactory(Factory factory);
};

} // namespace game
