#pragma once

#include <string_view>

namespace platform {

// Log lines of the platform services, written to the engine log. Notes go out only while the
// native plugin log is switched on.
class PlatformLog final {
public:
    static void Error(std::string_view service, std::string_view message);
    static void Info(std::string_view service, std::string_view message);

    static void SetInfoEnabled(bool enabled);
    static bool InfoEnabled();
};

} // namespace platform
