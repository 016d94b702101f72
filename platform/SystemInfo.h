#pragma once

#include <string>

namespace platform {

// What the support mail quotes about the machine.
class SystemInfo final {
public:
    static std::string DeviceModel(); // vendor and product of the machine, else "Linux PC"
    static std::string OperatingSystem(); // distribution, kernel release and architecture
};

} // namespace platform
