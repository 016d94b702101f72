#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whole-file reads and writes. A write never leaves a half-written file behind:
// the bytes go to a temporary file in the same folder, are flushed to disk, and
// the temporary file is renamed over the target.
class AtomicFile final {
public:
    static bool Write(const std::filesystem::path& target, std::string_view bytes);
    static bool Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

    // nullopt when the file is missing or unreadable (the latter is logged).
    static std::optional<std::string> Read(const std::filesystem::path& target);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& target);

    // The two halves of Write. Stage writes and flushes the temporary file and
    // returns its path; Commit renames it over the target (removing it on failure).
    static std::optional<std::filesystem::path> Stage(const std::filesystem::path& target, std::string_view bytes);
    static bool Commit(const std::filesystem::path& staged, const std::filesystem::path& target);

    // Renames an unreadable file out of the way without ever replacing an earlier one:
    // "<file><suffix>", else "<file><suffix>.2", ".3" ... Returns the new path, or nullopt
    // (logged) when the file could not be moved.
    // The folder after the rename is synced, so the new name survives a power cut.
    static std::optional<std::filesystem::path> KeepAside(
        const std::filesystem::path& target, const std::string& suffix = ".bad");

    // Removes every copy KeepAside made below folder, in its subfolders too; returns how many.
    static int RemoveKeptAside(const std::filesystem::path& folder, const std::string& suffix = ".bad");
    static bool IsKeptAsideName(const std::string& fileName, const std::string& suffix);

    // Creates the folder with any missing parents; each new folder's parent is synced, so a power cut
    // cannot lose it. False (logged) when it cannot.
    static bool CreateFolder(const std::filesystem::path& folder);

    // Removes the temporary files that writes cut off by a crash or kill left in folder (".<name>.tmp-"
    // and six characters, the names Stage makes); returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);
    static bool IsTemporaryName(const std::string& fileName);
};

} // namespace platform
