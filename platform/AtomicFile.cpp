/*
 * Replaces files so that a reader finds either the old content or the whole new one. Stage writes
 * and syncs a temporary beside the target, Commit renames it into place, and Write does both.
 * KeepAside renames a file out of the way, and two sweeps delete leftovers by matching the names
 * made here. Failures of the main steps are logged and come back as false or nullopt.
 */
#include "AtomicFile.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "PlatformLog.h"

namespace platform {
namespace {

// Must run before another system call changes errno, which is why callers log first and close or
// unlink afterwards.
void LogErrno(const std::string& what, const std::filesystem::path& path)
{
    PlatformLog::Error("AtomicFile", what + " " + path.string() + ": " + std::strerror(errno));
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take only part: if 4 of 10 bytes went out, the next round offers the other
        // 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& target)
{
    const std::filesystem::path parent = target.parent_path();
    // A bare file name has an empty parent, which open would not accept.
    return parent.empty() ? std::filesystem::path(".") : parent;
}

} // namespace

std::optional<std::filesystem::path> AtomicFile::Stage(const std::filesystem::path& target, std::string_view bytes)
{
    const std::filesystem::path folder = FolderOf(target);
    CreateFolder(folder);
    // Same folder as the target, because rename cannot cross file systems. For "save.json" the
    // name is ".save.json.tmp-" plus six characters filled in by mkostemp; IsTemporaryName relies
    // on this shape.
    std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        LogErrno("cannot create a temporary file for", target);
        return std::nullopt;
    }
    // Synced before any rename, so the target's name never points at data that has not reached the
    // disk.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) {
        LogErrno("cannot write", target);
    }
    if (::close(fd) != 0 || !written) {
        ::unlink(pattern.c_str());
        return std::nullopt;
    }
    // The caller now owns this file and must commit or delete it.
    return std::filesystem::path(pattern);
}

bool AtomicFile::Commit(const std::filesystem::path& staged, const std::filesystem::path& target)
{
    // On success the staged name becomes the target, and on failure the staged file is unlinked,
    // so it should not be reused.
    if (::rename(staged.c_str(), target.c_str()) != 0) {
        LogErrno("cannot replace", target);
        ::unlink(staged.c_str());
        return false;
    }
    SyncFolder(FolderOf(target));
    return true;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes)
{
    const std::optional<std::filesystem::path> staged = Stage(target, bytes);
    return staged && Commit(*staged, target);
}

bool AtomicFile::Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes)
{
    return Write(target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::filesystem::path> AtomicFile::KeepAside(
    const std::filesystem::path& target, const std::string& suffix)
{
    std::filesystem::path aside = target.string() + suffix;
    // With suffix ".bad", "a.bad" is tried first, then "a.bad.2" and "a.bad.3". symlink_status
    // also counts a dangling link as taken, which rename would otherwise replace.
    for (int number = 2; std::filesystem::symlink_status(aside).type() != std::filesystem::file_type::not_found;
         ++number)
        aside = target.string() + suffix + "." + std::to_string(number);
    if (::rename(target.c_str(), aside.c_str()) != 0) {
        LogErrno("cannot keep aside", target);
        return std::nullopt;
    }
    SyncFolder(FolderOf(target));
    return aside;
}

bool AtomicFile::CreateFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return true;
    const std::filesystem::path parent = folder.parent_path();
    // Parents come first: if only "a" exists, "a/b/c" makes "a/b" and then "a/b/c". The comparison
    // ends the recursion at the root, which is its own parent.
    if (!parent.empty() && parent != folder && !CreateFolder(parent))
        return false;
    // EEXIST is accepted because another process may create the folder after the check above.
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
        LogErrno("cannot create", folder);
        return false;
    }
    SyncFolder(parent.empty() ? std::filesystem::path(".") : parent);
    return true;
}

bool AtomicFile::IsTemporaryName(const std::string& fileName)
{
    static constexpr std::string_view marker = ".tmp-";
    static constexpr std::size_t randomLength = 6;
    // The shortest match has 13 characters: the dot, one of the target's name, five of the marker
    // and six random ones.
    if (fileName.size() < 2 + marker.size() + randomLength || fileName.front() != '.')
        return false;
    const std::size_t at = fileName.size() - randomLength - marker.size();
    if (fileName.compare(at, marker.size(), marker) != 0 || at < 2)
        return false;
    for (std::size_t i = fileName.size() - randomLength; i < fileName.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(fileName[i])))
            return false;
    return true;
}

// Call this only while no staged file in the folder awaits its Commit, since it would be deleted
// too. Subfolders are not searched.
int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder)
{
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError) || !IsTemporaryName(entry.path().filename().string()))
            continue;
        if (::unlink(entry.path().c_str()) == 0) {
            ++removed;
            PlatformLog::Info("AtomicFile", "removed the stale temporary file " + entry.path().string());
        } else {
            LogErrno("cannot remove", entry.path());
        }
    }
    return removed;
}

// With ".bad", "a.bad" and "a.bad.12" match, but "a.bad.x", "a.bad." and ".bad" alone do not.
bool AtomicFile::IsKeptAsideName(const std::string& fileName, const std::string& suffix)
{
    // The last occurrence counts, so a target whose own name contains the suffix is still
    // recognised.
    const std::size_t at = fileName.rfind(suffix);
    if (suffix.empty() || at == std::string::npos || at == 0)
        return false;
    const std::string rest = fileName.substr(at + suffix.size());
    if (rest.empty())
        return true;
    return rest.size() > 1 && rest[0] == '.' &&
        std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int AtomicFile::RemoveKeptAside(const std::filesystem::path& folder, const std::string& suffix)
{
    int removed = 0;
    std::error_code error;
    // Walks subfolders as well. An error while advancing ends the walk, and the count so far is
    // returned.
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code typeError;
        if (!entry->is_regular_file(typeError) || !IsKeptAsideName(entry->path().filename().string(), suffix))
            continue;
        if (::unlink(entry->path().c_str()) == 0) {
            ++removed;
            PlatformLog::Info("AtomicFile", "removed the kept-aside copy " + entry->path().string());
        } else {
            LogErrno("cannot remove", entry->path());
        }
    }
    return removed;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& target)
{
    const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer and is not logged, though the caller gets nullopt
        // either way.
        if (errno != ENOENT) {
            LogErrno("cannot open", target);
        }
        return std::nullopt;
    }
    std::string bytes;
    char chunk[16384];
    ssize_t got = 0;
    // Zero marks the end of the file, so an empty file yields an empty string and not nullopt.
    while ((got = ::read(fd, chunk, sizeof chunk)) != 0) {
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            LogErrno("cannot read", target);
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

std::optional<std::vector<std::uint8_t>> AtomicFile::ReadBytes(const std::filesystem::path& target)
{
    std::optional<std::string> bytes = Read(target);
    if (!bytes) {
        return std::nullopt;
    }
    // Each char converts modulo 256, so the byte pattern is kept.
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

} // namespace platform
