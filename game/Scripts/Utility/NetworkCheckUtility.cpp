/*
 * Decides whether play may go on without a network. CheckNetworkAvailable compares the present
 * with the last online time kept in the user data, asks CheckNetworkStatus, and either renews that
 * time or measures the gap against the allowance. The replaceable reachability source is shared by
 * the whole program.
 */
#include "Utility/NetworkCheckUtility.h"

#include "Framework/DateTime.h"
#include "Framework/GameLog.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Text/Utf.h"

#include <chrono>
#include <string>

namespace game {
namespace {

NetworkCheckUtility::ReachabilitySource source;

platform::NetworkReachability Reachability()
{
    return source ? source() : platform::Reachability::Current();
}

std::u16string SpanText(std::chrono::milliseconds elapsed)
{
    using namespace std::chrono;
    // Each unit is cut to a whole number after the larger ones are taken off: 3,725,000 ms gives
    // "1h 2m 5s". Hours run on past 24.
    const auto h = duration_cast<hours>(elapsed);
    const auto m = duration_cast<minutes>(elapsed - h);
    const auto s = duration_cast<seconds>(elapsed - h - m);
    return engine::ToUtf16(std::to_string(h.count()) + "h " + std::to_string(m.count()) + "m " +
        std::to_string(s.count()) + "s");
}

} // namespace

void NetworkCheckUtility::SetReachabilitySource(ReachabilitySource value) { source = std::move(value); }

bool NetworkCheckUtility::CheckNetworkStatus()
{
    const platform::NetworkReachability found = Reachability();
    GameLog::Log(u"[NetworkCheckUtility] {0} reachability: {1}", DateTime::Now().ToString(u"yyyy/MM/dd HH:mm:ss"),
        engine::ToUtf16(platform::Reachability::Name(found)));
    return found != platform::NetworkReachability::NotReachable;
}

bool NetworkCheckUtility::CheckNetworkAvailable()
{
    auto* user = UserDataManager::LastInstance();
    // Without user data, or with ads hidden, the answer comes before the network is asked or the
    // saved time touched.
    if (!user || !user->IsAdShow())
        return true;
    const DateTime now = DateTime::Now();
    DateTime lastOnline = user->UserData()->LastNetworkAvailableTime();
    // Zero ticks stand for no saved time. Starting the count now gives the full allowance even
    // when offline, where a count from the calendar's origin would use it up at once.
    if (lastOnline.TicksCount() == 0) {
        user->SaveNetworkAvailableTime(now);
        lastOnline = now;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastOnline);
    GameLog::Log(u"[NetworkCheckUtility] offline for {0} ({1} ms)", SpanText(elapsed),
        static_cast<long long>(elapsed.count()));
    if (CheckNetworkStatus()) {
        user->SaveNetworkAvailableTime(now);
        return true;
    }
    // The saved time is left alone while offline, so repeated checks do not extend the allowance.
    // The limit itself is outside it: 43,199,999 ms passes and 43,200,000 does not.
    if (static_cast<double>(elapsed.count()) < cNetworkUnavailableCheckBoderTime) {
        GameLog::Log(u"[NetworkCheckUtility] within the offline allowance");
        return true;
    }
    return false;
}

} // namespace game
