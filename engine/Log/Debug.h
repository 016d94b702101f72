#pragma once
// The engine log. With the logger switched off, plain messages, warnings and errors go nowhere; an
// exception report still reaches logMessageReceived (the global error handler listens there).
#include "Core/Event.h"
#include "Log/LogType.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Debug final {
public:
    using Sink = std::function<void(LogType, std::string_view)>;
    using MessageEvent = Event<const std::string&, const std::string&, LogType>;

    static void Log(std::string_view message);
    static void Log(std::u16string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& error);
    static void LogException(std::exception_ptr error);

    static bool loggerEnabled();
    static void SetLoggerEnabled(bool enabled);
    // Keeps the logger on for good: switching it off does nothing afterwards (the program's --verbose).
    static void ForceLoggerOn();

    // (message, stack trace, type) for every message that is logged, and for every exception report.
    static MessageEvent& logMessageReceived();
    // Where written lines go; standard error unless replaced. An empty sink restores the default.
    static void SetSink(Sink sink);
    // Logger on and not forced, default sink, no listeners.
    static void Reset();

private:
    static void Write(LogType type, std::string_view message);
};

} // namespace engine
