#pragma once

#include <stdexcept>
#include <string>

namespace platform {

struct PackageInfo {
    std::string packageName;
    std::string versionName;
};

// Stand-in for the phone's package manager: the one package it knows is this program.
class PackageManager final {
public:
    class NameNotFoundException final : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static std::string getPackageName();
    // Throws NameNotFoundException for any other package.
    static PackageInfo getPackageInfo(const std::string& packageName, int flags);
};

} // namespace platform
