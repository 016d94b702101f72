/*
 * Checks how reachability is decided from the text of Linux's IPv4 and IPv6 routing tables. The
 * tables are passed in as strings, so the result does not depend on the machine's network. The
 * offline switch is static and overrides the real state, so its test turns it off again.
 */
#include <gtest/gtest.h>

#include "Reachability.h"

namespace platform {
namespace {

constexpr const char* kHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(ReachabilityTest, DefaultRouteOnARealInterfaceMeansReachable)
{
    struct Case {
        std::string ipv4;
        std::string ipv6;
        bool reachable;
    };
    // A default route has destination and mask zero. Flags 0003 combine up (1) and gateway (2);
    // downDefault has only 0002 and so does not count.
    const std::string lanDefault = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string lanSubnet = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    const std::string loDefault = "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string downDefault = "wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string zeros = std::string(32, '0');
    const std::string v6Default =
        zeros + " 00 " + zeros + " 00 fd000000000000000000000000000001 00000400 00000002 00000000 00000003 eth0\n";
    const std::string v6Reject = zeros + " 00 " + zeros + " 00 " + zeros + " ffffffff 00000001 00000000 00200200 lo\n";
    // This one is up and on eth0, unlike v6Reject, so only the reject bit 0200 in its flags rules
    // it out.
    const std::string v6Rejected =
        zeros + " 00 " + zeros + " 00 " + zeros + " ffffffff 00000001 00000000 00200201 eth0\n";
    // One usable default route in either table is enough. Lines with too few columns are passed
    // over without an error.
    const Case cases[] = {
        {kHeader + lanDefault + lanSubnet, "", true},
        {kHeader + lanSubnet, "", false},
        {kHeader + loDefault, "", false},
        {kHeader + downDefault, "", false},
        {kHeader, v6Default, true},
        {kHeader, v6Reject + v6Rejected, false},
        {"", "", false},
        {"garbage\n\n\t\n", "1 2 3\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Reachability::HasDefaultRoute(c.ipv4, c.ipv6), c.reachable) << c.ipv4 << c.ipv6;
    }
}

TEST(ReachabilityTest, OfflineSwitchForcesNotReachable)
{
    Reachability::SetOffline(true);
    EXPECT_TRUE(Reachability::IsOffline());
    EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
    Reachability::SetOffline(false);
    EXPECT_FALSE(Reachability::IsOffline());
    EXPECT_STREQ(Reachability::Name(NetworkReachability::ReachableViaLocalAreaNetwork), "ReachableViaLocalAreaNetwork");
}

} // namespace
} // namespace platform
