#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// Whether the network can be reached: a default route on an interface other than
// loopback means a local-area network. The offline switch (--offline) forces none.
class Reachability final {
public:
    static NetworkReachability Current();
    static void SetOffline(bool offline);
    static bool IsOffline();

    // The rule itself, on the text of /proc/net/route and /proc/net/ipv6_route.
    static bool HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes);

    static const char* Name(NetworkReachability reachability);
};

} // namespace platform
