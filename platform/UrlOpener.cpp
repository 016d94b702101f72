/*
 * Checks a link's scheme and characters, then passes it to the installed handler or, when there is
 * none, to SDL. The handler is shared by all callers and guarded by handlerLock; OpenURL gives it
 * only links that IsAllowed accepts.
 */
#include "UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "PlatformLog.h"

namespace platform {
namespace {

std::mutex handlerLock;
UrlOpener::Handler handler;

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
        std::equal(prefix.begin(), prefix.end(), text.begin(),
            [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

bool OpenWithDesktop(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0) {
        PlatformLog::Error("UrlOpener", std::string("cannot open the link: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace

bool UrlOpener::IsAllowed(std::string_view url)
{
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
    // be taken for control characters.
    const bool controlFree =
        std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    const bool knownScheme = (StartsWithNoCase(url, "https://") && url.size() > 8) ||
        (StartsWithNoCase(url, "http://") && url.size() > 7) || (StartsWithNoCase(url, "mailto:") && url.size() > 7);
    return controlFree && knownScheme;
}

bool UrlOpener::OpenURL(const std::string& url)
{
    if (!IsAllowed(url)) {
        PlatformLog::Error("UrlOpener", "refused a link that is not http, https or mailto");
        return false;
    }
    // The handler is copied under the lock and called outside it, so it may call SetHandler itself
    // without a deadlock, and replacing it does not destroy the function that is running.
    Handler current;
    {
        std::lock_guard guard(handlerLock);
        current = handler;
    }
    return current ? current(url) : OpenWithDesktop(url);
}

void UrlOpener::SetHandler(Handler replacement)
{
    std::lock_guard guard(handlerLock);
    handler = std::move(replacement);
}

} // namespace platform
