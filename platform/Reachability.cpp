/*
 * Judges reachability from the kernel's routing tables, read as text, without sending anything
 * over the network. Current asks the offline switch first, then gives both tables to
 * HasDefaultRoute, which splits them into words and looks for one usable default route in either.
 * The switch is the only state kept between calls; it is atomic, so one thread may set it while
 * another asks.
 */
#include "Reachability.h"

#include <atomic>
#include <optional>
#include <sstream>
#include <vector>

#include "AtomicFile.h"

namespace platform {
namespace {

constexpr unsigned long kRouteUp = 0x0001;
// Marks a route that refuses its traffic. The IPv6 table can hold a default entry of this kind, so
// a zero destination alone does not prove a way out.
constexpr unsigned long kRouteReject = 0x0200;

std::atomic<bool> offline {false};

std::vector<std::vector<std::string>> Rows(std::string_view table)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines {std::string(table)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;) {
            row.push_back(word);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool IsZeros(const std::string& hex) { return hex.find_first_not_of('0') == std::string::npos; }

// The flags are hexadecimal text: 0003 has the up bit and no reject bit and passes, 0200 fails.
// Text that stoul cannot parse makes the row unusable instead of letting the exception escape.
bool UsableDefault(const std::string& iface, const std::string& flagsHex)
{
    unsigned long flags = 0;
    try {
        flags = std::stoul(flagsHex, nullptr, 16);
    } catch (const std::exception&) {
        return false;
    }
    return iface != "lo" && (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0;
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask ...
bool Ipv4Default(const std::vector<std::string>& row)
{
    return row.size() >= 8 && row[0] != "Iface" && IsZeros(row[1]) && IsZeros(row[7]) && UsableDefault(row[0], row[3]);
}

// Destination PrefixLength Source SourcePrefix NextHop Metric RefCnt Use Flags Iface
bool Ipv6Default(const std::vector<std::string>& row)
{
    // The prefix length plays the part of the IPv4 mask here: 00 matches every address.
    return row.size() >= 10 && IsZeros(row[0]) && IsZeros(row[1]) && UsableDefault(row[9], row[8]);
}

} // namespace

bool Reachability::HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes)
{
    for (const auto& row : Rows(ipv4Routes)) {
        if (Ipv4Default(row))
            return true;
    }
    for (const auto& row : Rows(ipv6Routes)) {
        if (Ipv6Default(row))
            return true;
    }
    return false;
}

NetworkReachability Reachability::Current()
{
    if (offline) {
        return NetworkReachability::NotReachable;
    }
    // A table that cannot be read counts as empty, so a system without the IPv6 table is judged by
    // IPv4 alone.
    const std::string ipv4 = AtomicFile::Read("/proc/net/route").value_or("");
    const std::string ipv6 = AtomicFile::Read("/proc/net/ipv6_route").value_or("");
    return HasDefaultRoute(ipv4, ipv6) ? NetworkReachability::ReachableViaLocalAreaNetwork
                                       : NetworkReachability::NotReachable;
}

void Reachability::SetOffline(bool value) { offline = value; }

bool Reachability::IsOffline() { return offline; }

const char* Reachability::Name(NetworkReachability reachability)
{
    switch (reachability) {
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    case NetworkReachability::NotReachable: break;
    }
    return "NotReachable";
}

} // namespace platform
