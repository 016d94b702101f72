/*
 * Prefixes each message with its service in brackets and hands it to the engine log; errors skip
 * the switch that notes obey.
 */
#include "PlatformLog.h"

#include "Log/Debug.h"

#include <atomic>
#include <string>

namespace platform {
namespace {

// Atomic, so one thread can switch it while others log.
std::atomic<bool> infoEnabled {true};

std::string Line(std::string_view service, std::string_view message)
{
    return "[" + std::string(service) + "] " + std::string(message);
}

} // namespace

void PlatformLog::Error(std::string_view service, std::string_view message)
{
    engine::Debug::LogError(Line(service, message));
}

void PlatformLog::Info(std::string_view service, std::string_view message)
{
    if (infoEnabled)
        engine::Debug::Log(Line(service, message));
}

void PlatformLog::SetInfoEnabled(bool enabled) { infoEnabled = enabled; }

bool PlatformLog::InfoEnabled() { return infoEnabled; }

} // namespace platform
