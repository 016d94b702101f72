/*
 * Covers two text forms of a date, one with slashes and one with dashes, in both directions.
 * Unreadable text gives the minimum date instead of an exception, which is also what a default
 * DateTime holds.
 */
#include <gtest/gtest.h>

#include "Entities/User/UserDateTime.h"
#include "Models/DictationQuestion/RecordDateText.h"

namespace {

using game::DateTime;

TEST(UserDateTime, ParsesTheRecordFormAndReadsAnythingElseAsNever)
{
    EXPECT_EQ(game::UserDateTime::Parse(u"2026/03/05 07:08:09"), DateTime(2026, 3, 5, 7, 8, 9));
    // Month, day and hour may come with a single digit.
    EXPECT_EQ(game::UserDateTime::Parse(u"2026/3/5 7:08:09"), DateTime(2026, 3, 5, 7, 8, 9));
    EXPECT_EQ(game::UserDateTime::Parse(u"0001/01/01 00:00:00"), DateTime());
    // Covers empty text, impossible dates and hours, wrong separators, trailing characters and
    // letters. The failure output prints only the text's length.
    for (const char16_t* damaged : {u"", u"2026/02/30 00:00:00", u"2026/13/01 00:00:00", u"2026/01/01 24:00:00",
             u"2026-01-01 00:00:00", u"2026/01/01 00:00:00x", u"abcd/ef/gh ij:kl:mn"})
        EXPECT_EQ(game::UserDateTime::Parse(damaged), DateTime()) << std::u16string(damaged).size();
    EXPECT_EQ(game::UserDateTime::Format(DateTime(2026, 3, 5, 7, 8, 9)), u"2026/03/05 07:08:09");
    EXPECT_EQ(game::UserDateTime::Format(DateTime()), u"0001/01/01 00:00:00");
}

TEST(RecordDateText, DamagedOrMissingTextReadsAsTheMinimumDate)
{
    EXPECT_EQ(game::RecordDateText::Parse(u"2026-03-05 07:08:09"), DateTime(2026, 3, 5, 7, 8, 9));
    // The slash form, valid for the other parser, is rejected here, and so is a date without a
    // time.
    for (const char16_t* damaged : {u"", u"2026-02-30 00:00:00", u"2026/03/05 07:08:09", u"2026-03-05"})
        EXPECT_EQ(game::RecordDateText::Parse(damaged), DateTime());
    EXPECT_EQ(game::RecordDateText::Format(DateTime(2026, 3, 5, 7, 8, 9)), u"2026-03-05 07:08:09");
}

} // namespace
