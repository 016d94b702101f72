/*
 * Checks that the review list and the diagnosis status keep their values through the save format,
 * and pins the first bytes of a saved review list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Models/DictationQuestion/UserReviewWriteQuestion.h"

namespace {

using namespace game;
using ReviewData = UserReviewDictationQuestion::ReviewData;

// Both entries share index 4 and differ in level, so a mix-up of the two fields or of the order
// would show.
TEST(UserReviewDictationQuestion, EntriesRoundTripWithTheirModeLevelAndIndex)
{
    UserReviewWriteQuestion review;
    EXPECT_EQ(review.ReviewDatas().Count(), 0);
    review.ReviewDatas().Add(std::make_shared<ReviewData>(Enums::DictationQuestionMode::Write, 10, 4));
    review.ReviewDatas().Add(std::make_shared<ReviewData>(Enums::DictationQuestionMode::Write, 9, 4));
    const auto bytes = MessagePackSerializer::Pack(review);
    // {"reviewDatas": {"_items": [{"mode": {"value__": 1}, "level": 10, "index": 4}, ...
    const std::vector<std::uint8_t> head {0x81, 0xab, 'r', 'e', 'v', 'i', 'e', 'w', 'D', 'a', 't', 'a', 's', 0x84, 0xa6,
        '_', 'i', 't', 'e', 'm', 's', 0x94, 0x83, 0xa4, 'm', 'o', 'd', 'e', 0x81, 0xa7, 'v', 'a', 'l', 'u', 'e', '_',
        '_', 0x01, 0xa5, 'l', 'e', 'v', 'e', 'l', 0x0a};
    // Only the start is compared. 0x94 announces four array slots although two entries were added,
    // because the list saves its spare capacity too. In the first entry, the mode is a map of its
    // own with the value 1, and 0x0a is level 10.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(head.size())), head);

    const auto back = MessagePackSerializer::Unpack<std::shared_ptr<UserReviewWriteQuestion>>(bytes);
    ASSERT_EQ(back->ReviewDatas().Count(), 2);
    EXPECT_EQ(back->ReviewDatas()[0]->Level(), 10);
    EXPECT_EQ(back->ReviewDatas()[1]->Level(), 9);
    EXPECT_EQ(back->ReviewDatas()[1]->Index(), 4);
    EXPECT_EQ(back->ReviewDatas()[1]->Mode(), Enums::DictationQuestionMode::Write);
}

// A default DateTime stands for no update yet. Setting the create time leaves it alone, and it is
// still the default after the round trip.
TEST(UserDictationQuestionStatus, FreshRecordHasZeroTotalsAndNoUpdate)
{
    UserDictationQuestionStatus status;
    EXPECT_EQ(status.DiagnoseCount(), 0);
    EXPECT_EQ(status.TotalizerQuestionCount(), 0);
    EXPECT_EQ(status.UpdateTime(), DateTime());
    status.SetCreateTime(DateTime(2026, 1, 2, 3, 4, 5));
    const auto back = MessagePackSerializer::Unpack<std::shared_ptr<UserDictationQuestionStatus>>(
        MessagePackSerializer::Pack(status));
    EXPECT_EQ(back->CreateTime(), DateTime(2026, 1, 2, 3, 4, 5));
    EXPECT_EQ(back->UpdateTime(), DateTime());
}

} // namespace
