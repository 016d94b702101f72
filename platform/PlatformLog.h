#pragma once

#include <string_view>

namespace platform {

// One line on the diagnostic log, prefixed with the service's name.
void PlatformLog(std::string_view service, std::string_view message);

}  // namespace platform
