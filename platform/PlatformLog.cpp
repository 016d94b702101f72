#include "PlatformLog.h"

#include "Log/Debug.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace platform {
namespace {

std::atomic<bool> infoEnabled {true};

std::string Line(std::string_view service, std::string_view message)
{
    return "[" + std::string(service) + "] " + std::string(message);
}

} // namespace

// With the engine logger switched off, errors still reach standard error.
void PlatformLog::Error(std::string_view service, std::string_view message)
{
    const std::string line = Line(service, message);
    if (engine::Debug::loggerEnabled())
        engine::Debug::LogError(line);
    else
        std::fprintf(stderr, "error: %s\n", line.c_str());
}

void PlatformLog::Info(std::string_view service, std::string_view message)
{
    if (infoEnabled)
        engine::Debug::Log(Line(service, message));
}

void PlatformLog::SetInfoEnabled(bool enabled) { infoEnabled = enabled; }

bool PlatformLog::InfoEnabled() { return infoEnabled; }

} // namespace platform
