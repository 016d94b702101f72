/*
 * Forwards each recogniser call unchanged to the platform's static functions, and lets Create
 * decide which object a caller gets. The objects carry no data of their own, and the virtual
 * methods let a factory supply a subclass instead.
 */
#include "Plugins/HwRecgSysCoreObject.h"

#include "HwRecgSysCore.h"

namespace game {

namespace {

using Core = platform::HwRecgSysCore;

// The static inside the function is built on first use, so the order in which files initialise
// their globals does not matter. It starts empty.
HwRecgSysCoreObject::Factory& ChosenFactory()
{
    static HwRecgSysCoreObject::Factory factory;
    return factory;
}

} // namespace

const std::u16string HwRecgSysCoreObject::InitSucceeded = Core::kInitSucceeded;

std::u16string HwRecgSysCoreObject::exCallRecgSysInit(int width, int height, int xMin, int yMin)
{
    return Core::exCallRecgSysInit(width, height, xMin, yMin);
}

void HwRecgSysCoreObject::exCallRecgSysSetRecgMode(int mode) { Core::exCallRecgSysSetRecgMode(mode); }

void HwRecgSysCoreObject::exCallRecgSysSetRecgSurrogateEnabled(bool enabled)
{
    Core::exCallRecgSysSetRecgSurrogateEnabled(enabled);
}

void HwRecgSysCoreObject::exCallRecgSysSetStartStrokePosition(int x, int y)
{
    Core::exCallRecgSysSetStartStrokePosition(x, y);
}

void HwRecgSysCoreObject::exCallRecgSysSetMoveStrokePosition(int x, int y)
{
    Core::exCallRecgSysSetMoveStrokePosition(x, y);
}

void HwRecgSysCoreObject::exCallRecgSysSetEndStrokePosition(int x, int y)
{
    Core::exCallRecgSysSetEndStrokePosition(x, y);
}

std::u16string HwRecgSysCoreObject::exCallRecgSysRecognizeExec() { return Core::exCallRecgSysRecognizeExec(); }

void HwRecgSysCoreObject::exCallRecgSysStrokeClear() { Core::exCallRecgSysStrokeClear(); }

void HwRecgSysCoreObject::exCallRecgSysRelease() { Core::exCallRecgSysRelease(); }

std::unique_ptr<HwRecgSysCoreObject> HwRecgSysCoreObject::Create()
{
    // An empty std::function tests false, and calling one would throw, so the test has to come
    // first.
    if (const Factory& factory = ChosenFactory())
        return factory();
    return std::make_unique<HwRecgSysCoreObject>();
}

// A new factory affects later Create calls; objects already handed out stay as they are.
void HwRecgSysCoreObject::SetFactory(Factory factory) { ChosenFactory() = std::move(factory); }

} // namespace game
