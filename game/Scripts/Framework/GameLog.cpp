/*
 * Converts a finished line to UTF-8 and passes it to the engine's log call that matches its level.
 */
#include "Framework/GameLog.h"

#include "Log/Debug.h"
#include "Text/Utf.h"

namespace game {

void GameLog::Write(Level level, std::u16string_view line)
{
    const std::string text = engine::ToUtf8(line);
    switch (level) {
    case Level::Info: engine::Debug::Log(text); break;
    case Level::Warning: engine::Debug::LogWarning(text); break;
    case Level::Error: engine::Debug::LogError(text); break;
    }
}

} // namespace game
