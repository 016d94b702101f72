/*
 * Keeps the last state requested for each bar and logs a note about it. The two setters work alike
 * on separate static values, and Name only supplies the wording. The values have no lock, so the
 * calls belong on one thread.
 */
#include "SystemBars.h"

#include <string>

#include "PlatformLog.h"

namespace platform {
namespace {

const char* Name(SystemBars::States state)
{
    switch (state) {
    case SystemBars::States::Visible: return "visible";
    case SystemBars::States::VisibleOverContent: return "visible over the content";
    case SystemBars::States::TranslucentOverContent: return "translucent over the content";
    case SystemBars::States::Hidden: return "hidden";
    }
    // Reached only by a value cast from outside the enum.
    return "unknown";
}

} // namespace

void SystemBars::SetNavigationBarState(States state)
{
    navigationBar = state;
    PlatformLog::Info("SystemBars", std::string("navigation bar ") + Name(state) + " (no such bar on the desktop)");
}

void SystemBars::SetStatusBarState(States state)
{
    statusBar = state;
    PlatformLog::Info("SystemBars", std::string("status bar ") + Name(state) + " (no such bar on the desktop)");
}

} // namespace platform
