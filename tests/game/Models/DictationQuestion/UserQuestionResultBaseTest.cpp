/*
 * Fixes the saved form of a ranking row byte by byte and checks that a list of rows reads back,
 * both as its own type and as the base type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Framework/List.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/DictationQuestion/UserTotalQuestionResult.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiRankingData.h"

namespace {

using namespace game;
using Bytes = std::vector<std::uint8_t>;

// Writes a MessagePack short string: one byte of 0xa0 plus the length, then the characters. That
// form holds at most 31 bytes, which is enough for the names used here.
void Append(Bytes& bytes, const std::string& raw)
{
    bytes.push_back(static_cast<std::uint8_t>(0xa0 + raw.size()));
    for (const char c : raw)
        bytes.push_back(static_cast<std::uint8_t>(c));
}

TEST(UserQuestionResultBase, RowIsTheFiveProtectedFieldsInOrder)
{
    UserTotalQuestionResult row;
    row.SetPoint(200);
    row.SetUserName(u"ab");
    row.SetDegree(u"c");
    // 0x85 opens a map of five entries, one for each field.
    Bytes expected {0x85};
    Append(expected, "point");
    // 200 is above 127, the largest value that fits in one byte as a positive number, so it is
    // written as a signed 16-bit integer: 0xd1, then 0x00c8.
    expected.insert(expected.end(), {0xd1, 0x00, 0xc8});
    Append(expected, "userName");
    Append(expected, "ab");
    Append(expected, "degree");
    Append(expected, "c");
    Append(expected, "finishTime");
    expected.push_back(0xc0); // never set: null, not the empty text
    Append(expected, "createTime");
    expected.push_back(0xc0);
    EXPECT_EQ(MessagePackSerializer::Pack(row), expected);
    EXPECT_EQ(MessagePackSerializer::Pack(CrossKanjiRankingData()).front(), 0x85);
}

TEST(UserQuestionResultBase, RankingFileOfFiveRowsReadsBackAsItsSubclass)
{
    using Rows = List<std::shared_ptr<UserTotalQuestionResult>>;
    Rows rows;
    for (int i = 0; i < 5; ++i) {
        auto row = std::make_shared<UserTotalQuestionResult>();
        row->SetPoint(100 - i);
        row->SetUserName(u"名前" + std::u16string(1, static_cast<char16_t>(u'0' + i)));
        rows.Add(row);
    }
    const auto back = MessagePackSerializer::Unpack<Rows>(MessagePackSerializer::Pack(rows));
    ASSERT_EQ(back.Count(), 5);
    // The capacity survives the save: the fifth row goes beyond four slots, so the list has eight.
    EXPECT_EQ(back.Capacity(), 8);
    EXPECT_EQ(back[4]->Point(), 96);
    EXPECT_EQ(back[4]->UserName(), u"名前4");
    // Rows of a subclass read as the base when the list declares the base.
    const auto asBase =
        MessagePackSerializer::Unpack<List<std::shared_ptr<UserQuestionResultBase>>>(MessagePackSerializer::Pack(rows));
    EXPECT_EQ(asBase[0]->Point(), 100);
}

} // namespace
