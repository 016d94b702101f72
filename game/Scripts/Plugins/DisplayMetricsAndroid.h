#pragma once
// The display's metrics, read once when the class is first used; on the desktop from the display the
// program runs on (0 where it cannot tell, as in headless runs).
#include "DisplayMetrics.h"

namespace game {

class DisplayMetricsAndroid final {
public:
    DisplayMetricsAndroid() = delete;

    static float Density() { return Values().density; }
    static void SetDensity(float value) { Values().density = value; }
    static int DensityDPI() { return Values().densityDpi; }
    static void SetDensityDPI(int value) { Values().densityDpi = value; }
    static int HeightPixels() { return Values().heightPixels; }
    static void SetHeightPixels(int value) { Values().heightPixels = value; }
    static int WidthPixels() { return Values().widthPixels; }
    static void SetWidthPixels(int value) { Values().widthPixels = value; }
    static float ScaledDensity() { return Values().scaledDensity; }
    static void SetScaledDensity(float value) { Values().scaledDensity = value; }
    static float XDPI() { return Values().xdpi; }
    static void SetXDPI(float value) { Values().xdpi = value; }
    static float YDPI() { return Values().ydpi; }
    static void SetYDPI(float value) { Values().ydpi = value; }

private:
    static platform::DisplayMetrics& Values();
};

} // namespace game
