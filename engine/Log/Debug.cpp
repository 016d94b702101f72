/*
 * Turns log calls into lines on a sink or standard error and into events for listeners. The public
 * calls pick a LogType and build the text, and all of them end in Write, which applies the on/off
 * switch. The switch, the sink and the listeners sit in one shared LogState.
 */
#include "Log/Debug.h"

#include "Text/Utf.h"

#include <cstdio>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace engine {
namespace {

struct LogState {
    bool enabled = true;
    bool forcedOn = false;
    Debug::Sink sink;
    Debug::MessageEvent received;
};

LogState& State()
{
    // Built on first use, so code that logs during static initialisation already finds it ready.
    static LogState state;
    return state;
}

const char* Prefix(LogType type)
{
    switch (type) {
    case LogType::Warning: return "warning: ";
    case LogType::Error: return "error: ";
    case LogType::Exception: return "exception: ";
    case LogType::Log: break;
    }
    return "";
}

std::string TypeName(const std::exception& error)
{
    int status = 0;
    const char* mangled = typeid(error).name();
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. On failure
    // the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

} // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::Log(std::u16string_view message) { Write(LogType::Log, ToUtf8(message)); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::LogException(const std::exception& error)
{
    Write(LogType::Exception, TypeName(error) + ": " + error.what());
}

void Debug::LogException(std::exception_ptr error)
{
    // Rethrowing gives access to the object behind the pointer, which must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        LogException(caught);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

bool Debug::loggerEnabled() { return State().enabled; }
// After ForceLoggerOn, SetLoggerEnabled(false) computes false || true and leaves the logger on.
void Debug::SetLoggerEnabled(bool enabled) { State().enabled = enabled || State().forcedOn; }
void Debug::ForceLoggerOn()
{
    State().forcedOn = true;
    State().enabled = true;
}
Debug::MessageEvent& Debug::logMessageReceived() { return State().received; }
void Debug::SetSink(Sink sink) { State().sink = std::move(sink); }

void Debug::Reset()
{
    State().enabled = true;
    State().forcedOn = false;
    State().sink = nullptr;
    State().received.Clear();
}

void Debug::Write(LogType type, std::string_view message)
{
    LogState& state = State();
    if (!state.enabled && type != LogType::Exception)
        return;
    // An exception report gets here with the logger off; it then prints nothing and goes straight
    // to the listeners.
    if (state.enabled) {
        if (state.sink)
            state.sink(type, message);
        else
            std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    }
    const std::string text(message);
    // A throwing listener must not break the code that logged. The failure is printed directly,
    // since going through Write would invoke the same listener again.
    try {
        state.received.Invoke(text, std::string(), type);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "exception in a log listener: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "exception in a log listener\n");
    }
}

} // namespace engine
