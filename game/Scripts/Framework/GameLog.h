/*
 * Log, Warning and Error each build their line with Text and pass it to Write under their own
 * level, while a caller holding a finished line can call Write directly.
 */
#pragma once
// The game's log lines: a composite format over UTF-16 text, written through the engine's log.
#include "Framework/TextFormat.h"

#include <string_view>

namespace game {

class GameLog final {
public:
    enum class Level { Info, Warning, Error };

    template <class... Args>
    static void Log(std::u16string_view format, const Args&... args)
    {
        Write(Level::Info, Text(format, args...));
    }

    template <class... Args>
    static void Warning(std::u16string_view format, const Args&... args)
    {
        Write(Level::Warning, Text(format, args...));
    }

    template <class... Args>
    static void Error(std::u16string_view format, const Args&... args)
    {
        Write(Level::Error, Text(format, args...));
    }

    static void Write(Level level, std::u16string_view line);

private:
    template <class... Args>
    static std::u16string Text(std::u16string_view format, const Args&... args)
    {
        // Without arguments the format is written as it stands, so braces in it stay literal;
        // otherwise TextFormat fills in the values.
        if constexpr (sizeof...(Args) == 0)
            return std::u16string(format);
        else
            return TextFormat::Format(format, args...);
    }
};

} // namespace game
