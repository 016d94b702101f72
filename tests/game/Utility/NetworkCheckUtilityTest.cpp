/*
 * Tests the rule that lets a player go on without a network for less than twelve hours after the
 * last stored online time. The fixture replaces both inputs, the wall clock and the reachability
 * source, so time and connection change only when a test says so. The stored time lives in the
 * user data, and the tests check both the answer and what was written there.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Data/File/User/UserDatas2.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Time/WallClock.h"
#include "Utility/NetworkCheckUtility.h"
#include "game/Data/File/SaveFolderFixture.h"

namespace game::test {
namespace {

using namespace std::chrono_literals;
using platform::NetworkReachability;

class NetworkCheckUtilityTest : public SaveFolderFixture {
protected:
    void SetUp() override
    {
        SaveFolderFixture::SetUp();
        // The clock and the source are in place before the user data manager is asked for, so
        // nothing it does can see the real time or network.
        engine::WallClock::SetFixed(std::chrono::system_clock::from_time_t(1'800'000'000));
        NetworkCheckUtility::SetReachabilitySource([this] { return reachability; });
        UserDataManager::Instance();
    }
    void TearDown() override
    {
        // The source lambda captures this fixture, so it must be gone before the fixture is
        // destroyed.
        NetworkCheckUtility::SetReachabilitySource(nullptr);
        engine::WallClock::Reset();
        SaveFolderFixture::TearDown();
    }

    static DateTime StoredOnlineTime()
    {
        return UserDataManager::Instance().UserData()->LastNetworkAvailableTime();
    }

    // Read by the source lambda at each call, so assigning it changes the connection at once;
    // tests start offline.
    NetworkReachability reachability = NetworkReachability::NotReachable;
};

TEST_F(NetworkCheckUtilityTest, AdsHiddenAllowsWithoutWritingAnything)
{
    auto& user = UserDataManager::Instance();
    user.AddCoin(100);
    user.SetAdHideTime();
    const auto before = ReadFile("UserDatas2.dat");
    engine::WallClock::Advance(23h);
    EXPECT_TRUE(NetworkCheckUtility::CheckNetworkAvailable());
    // With ads hidden the check answers yes early: the file stays the same byte for byte and the
    // online time keeps its unset value of 0 ticks.
    EXPECT_EQ(ReadFile("UserDatas2.dat"), before);
    EXPECT_EQ(StoredOnlineTime().TicksCount(), 0);
}

TEST_F(NetworkCheckUtilityTest, FirstCheckOfflineStartsTheAllowance)
{
    EXPECT_TRUE(NetworkCheckUtility::CheckNetworkAvailable());
    // With no time stored yet, even an offline check stores the current one, and the allowance
    // runs from there.
    EXPECT_EQ(StoredOnlineTime(), DateTime::Now());
}

TEST_F(NetworkCheckUtilityTest, OfflineAllowanceEndsAtTwelveHours)
{
    NetworkCheckUtility::CheckNetworkAvailable();
    struct Case {
        std::chrono::system_clock::duration offlineFor;
        bool allowed;
    };
    const DateTime start = DateTime::Now();
    for (const Case c : {Case {11h + 59min, true}, Case {12h, false}, Case {30h, false}}) {
        // The clock is set from the same base each round, so the durations do not add up. At 11:59
        // hours the check still passes; at exactly 12 it fails.
        engine::WallClock::SetFixed(std::chrono::system_clock::from_time_t(1'800'000'000) + c.offlineFor);
        EXPECT_EQ(NetworkCheckUtility::CheckNetworkAvailable(), c.allowed);
        EXPECT_EQ(StoredOnlineTime(), start) << "offline checks never move the time";
    }
}

TEST_F(NetworkCheckUtilityTest, OnlineCheckRefreshesTheStoredTime)
{
    NetworkCheckUtility::CheckNetworkAvailable();
    engine::WallClock::Advance(20h);
    reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    EXPECT_TRUE(NetworkCheckUtility::CheckNetworkAvailable());
    EXPECT_EQ(StoredOnlineTime(), DateTime::Now());
    // The stored file holds the new time too.
    ChangeScene();
    EXPECT_EQ(UserDatas2().Get()->LastNetworkAvailableTime(), DateTime::Now());

    reachability = NetworkReachability::NotReachable;
    // Now 31 hours after the first check but 11 after the online one, so a yes proves that the
    // allowance restarted.
    engine::WallClock::Advance(11h);
    EXPECT_TRUE(NetworkCheckUtility::CheckNetworkAvailable());
}

TEST_F(NetworkCheckUtilityTest, StatusFollowsReachability)
{
    for (const auto& [kind, reachable] : {std::pair {NetworkReachability::NotReachable, false},
             std::pair {NetworkReachability::ReachableViaCarrierDataNetwork, true},
             std::pair {NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        reachability = kind;
        EXPECT_EQ(NetworkCheckUtility::CheckNetworkStatus(), reachable);
    }
}

} // namespace
} // namespace game::test
