#pragma once
// The program's version name, which the support mail quotes: the version of the build, asked of the
// package manager for this program's own package.
#include <string>

namespace game {

class VersionPlugin final {
public:
    VersionPlugin() = delete;

    static std::u16string GetBundleVersion();
};

} // namespace game
