/*
 * Decides where the program's data lives and creates that folder. An override, guarded by a mutex,
 * wins over the environment; without one the path is worked out afresh on each call from
 * XDG_DATA_HOME, then HOME, then the account's home. Set an override before calling Ensure, which
 * creates whatever Path returns at that moment.
 */
#include "DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>

#include "PlatformLog.h"

namespace platform {
namespace {

std::mutex overrideLock;
std::optional<std::filesystem::path> overrideFolder;

std::filesystem::path AccountHome()
{
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) {
        return entry->pw_dir;
    }
    // Last resort when the user has no passwd entry or an empty home in it.
    return std::filesystem::current_path();
}

} // namespace

std::filesystem::path DataFolder::DefaultPath(const char* xdgDataHome, const char* home)
{
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    if (xdgDataHome && *xdgDataHome == '/') {
        return std::filesystem::path(xdgDataHome) / kFolderName;
    }
    const std::filesystem::path base = (home && *home) ? std::filesystem::path(home) : AccountHome();
    return base / ".local" / "share" / kFolderName;
}

std::filesystem::path DataFolder::Path()
{
    {
        std::lock_guard guard(overrideLock);
        if (overrideFolder) {
            return *overrideFolder;
        }
    }
    return DefaultPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void DataFolder::SetOverride(const std::filesystem::path& folder)
{
    std::lock_guard guard(overrideLock);
    // Made absolute now, so a later change of working directory does not move the folder.
    overrideFolder = std::filesystem::absolute(folder);
}

void DataFolder::ClearOverride()
{
    std::lock_guard guard(overrideLock);
    overrideFolder.reset();
}

bool DataFolder::Ensure()
{
    const std::filesystem::path folder = Path();
    std::error_code error;
    // True only when this call made the folder, so the permissions of an existing one are left
    // alone.
    const bool created = std::filesystem::create_directories(folder, error);
    if (created) {
        // Private to the user, as the XDG rule asks of folders it creates.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (error || !std::filesystem::is_directory(folder)) {
        PlatformLog::Error("DataFolder", "cannot create " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

} // namespace platform
