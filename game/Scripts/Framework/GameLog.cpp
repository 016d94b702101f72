#include "Framework/GameLog.h"

#include "Framework/TextEncoding.h"

#include <cstdio>

namespace game {

void GameLog::Write(Level level, std::u16string_view line)
{
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, TextEncoding::ToUtf8(line).c_str());
}

} // namespace game
