/*
 * Keeps one set of metrics, which the header's setters overwrite in place.
 */
#include "Plugins/DisplayMetricsAndroid.h"

namespace game {

platform::DisplayMetrics& DisplayMetricsAndroid::Values()
{
    static platform::DisplayMetrics values = platform::DisplayMetrics::Query();
    return values;
}

} // namespace game
