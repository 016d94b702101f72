#pragma once

#include <filesystem>

namespace platform {

// The folder that holds everything the program keeps between runs:
// $XDG_DATA_HOME/quorrin2, else ~/.local/share/quorrin2, unless overridden (--data-dir).
class DataFolder final {
public:
    static std::filesystem::path Path();
    static void SetOverride(const std::filesystem::path& folder);
    static void ClearOverride();

    // Creates the folder if needed; false (and a log line) when that fails.
    static bool Ensure();

    // The default rule, from the two environment values (either may be null).
    static std::filesystem::path DefaultPath(const char* xdgDataHome, const char* home);

    static constexpr const char* kFolderName = "quorrin2";
};

} // namespace platform
