#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Opens a web or mail link with the desktop's handler (SDL_OpenURL). Only
// http, https and mailto links are handed on; anything else is refused and logged.
class UrlOpener final {
public:
    static bool OpenURL(const std::string& url);
    static bool IsAllowed(std::string_view url);

    // Replaces the desktop handler, e.g. to record links in tests; empty restores it.
    using Handler = std::function<bool(const std::string&)>;
    static void SetHandler(Handler handler);
};

} // namespace platform
