/*
 * Exercises the user record's name fallback and its named integers. The integers live in two
 * public parallel lists, so the tests can both call the accessors and look at, or damage, the
 * lists behind them.
 */
#include <gtest/gtest.h>

#include "Entities/User/UserData2.h"

namespace {

using game::UserData2;

TEST(UserData2, UserNameFallsBackToTheDefaultOnlyWhenEmpty)
{
    UserData2 record;
    EXPECT_EQ(record.UserName(), u"漢字力太郎");
    record.SetUserName(u"  ");
    EXPECT_EQ(record.UserName(), u"  ");
    record.SetUserName(u"");
    EXPECT_EQ(record.UserName(), u"漢字力太郎");
    // The fallback exists only in the getter; the stored field stays empty.
    EXPECT_EQ(record.userName, u"");
}

TEST(UserData2, NamedIntegersKeepFirstSetOrder)
{
    UserData2 record;
    record.SetKeyValueInt(u"A", 1);
    record.SetKeyValueInt(u"B", 2);
    record.SetKeyValueInt(u"A", 3);
    EXPECT_EQ(record.keyIntValuePairKeyList.Count(), 2);
    EXPECT_EQ(record.keyIntValuePairKeyList[0], u"A");
    EXPECT_EQ(record.GetKeyValueInt(u"A", 9), 3);
    EXPECT_EQ(record.GetKeyValueInt(u"B", 9), 2);
    EXPECT_EQ(record.GetKeyValueInt(UserData2::Key::TUTORIAL_STEP, 7), 7);
    EXPECT_TRUE(record.ContainsKey(u"B"));
    EXPECT_FALSE(record.ContainsKey(u"b"));
}

TEST(UserData2, ShortValueListIsPaddedWithZerosUpToTheKey)
{
    UserData2 record;
    record.keyIntValuePairKeyList.Add(u"A");
    record.keyIntValuePairKeyList.Add(u"B");
    // The key is found at index 1, but no value exists there, so the caller's default is returned.
    EXPECT_EQ(record.GetKeyValueInt(u"B", 5), 5);
    record.SetKeyValueInt(u"B", 4);
    EXPECT_EQ(record.keyIntValuePairValueList.Count(), 2);
    // Storing B at index 1 filled index 0 with 0, so A now reads as 0 and no longer as the default
    // 5.
    EXPECT_EQ(record.GetKeyValueInt(u"A", 5), 0);
    EXPECT_EQ(record.GetKeyValueInt(u"B", 5), 4);
}

} // namespace
