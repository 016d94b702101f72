/*
 * Ties a scratch folder on disk to the lifetime of one object: the constructor creates it and the
 * destructor deletes it.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace platform::test {

// A fresh folder under the system's temporary folder, removed with its contents.
class TempFolder final {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorrin-test-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs a writable buffer. When it fails,
        // path_ stays empty.
        if (::mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~TempFolder()
    {
        // With an error_code a failed removal is reported, not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace platform::test
