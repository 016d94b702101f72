#pragma once

#include <optional>

namespace platform {

// Stand-in for the phone's status and navigation bar helper. A desktop window has no system bars:
// a request is kept and logged and changes nothing on screen.
class SystemBars final {
public:
    enum class States { Visible, VisibleOverContent, TranslucentOverContent, Hidden };

    static void SetNavigationBarState(States state);
    static void SetStatusBarState(States state);
    // The state last asked for; empty while none was.
    static std::optional<States> navigationBarState() { return navigationBar; }
    static std::optional<States> statusBarState() { return statusBar; }

private:
    static inline std::optional<States> navigationBar;
    static inline std::optional<States> statusBar;
};

} // namespace platform
