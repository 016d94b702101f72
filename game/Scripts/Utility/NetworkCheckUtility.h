#pragma once
// Whether the device reaches a network, and the 12-hour allowance offline while ads are shown.
#include "Reachability.h"

#include <functional>

namespace game {

class NetworkCheckUtility final {
public:
    NetworkCheckUtility() = delete;

    static constexpr double cNetworkUnavailableCheckBoderTime = 43'200'000.0; // ms, 12 hours
    static constexpr float cNetworkCheckRepeatTime = 15.0f;

    // Reachable through carrier data or a local-area network.
    static bool CheckNetworkStatus();
    // True while ads are hidden, while online, or within 12 hours of the last time seen online.
    static bool CheckNetworkAvailable();

    // Where reachability comes from; null restores the platform's.
    using ReachabilitySource = std::function<platform::NetworkReachability()>;
    static void SetReachabilitySource(ReachabilitySource source);
};

} // namespace game
