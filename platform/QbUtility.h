#pragma once

namespace platform {

// Stand-in for the app's own native utility plugin.
class QbUtility final {
public:
    // Switches the platform services' notes on the log (errors always show).
    static void settingNativePluginsLogEnabled(bool enabled);
};

} // namespace platform
