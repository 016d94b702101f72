// Hand-written bytes of the forms that carry null, date kinds, dictionaries and interface fields:
// each is read, checked, and written back to the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Framework/Dictionary.h"
#include "Framework/InterfaceField.h"
#include "Framework/List.h"
#include "Framework/NullableText.h"
#include "Framework/Storage/File/MessagePackFormatError.h"
#include "Framework/Storage/File/MessagePackSerializer.h"

namespace {

using namespace game;
using Bytes = std::vector<std::uint8_t>;

// "81 a1 74 c0" and raw texts in quotes: "81 'key' c0" writes the key as a raw string.
Bytes Hex(const std::string& text)
{
    Bytes bytes;
    std::istringstream in(text);
    std::string token;
    // Tokens are split at white space, so a quoted text cannot contain a space.
    while (in >> token) {
        if (token.front() == '\'') {
            const std::string raw = token.substr(1, token.size() - 2);
            // The quotes are stripped and the short string header is put in front, which limits a
            // text to 31 bytes: 'key' becomes a3 6b 65 79.
            bytes.push_back(static_cast<std::uint8_t>(0xa0 + raw.size()));
            bytes.insert(bytes.end(), raw.begin(), raw.end());
        } else {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(token, nullptr, 16)));
        }
    }
    return bytes;
}

// A record of one field "v".
template <class T>
struct One {
    using Base = engine::NoBase;
    static constexpr auto Fields() { return std::tuple {engine::Field {"v", &One::v, engine::Access::Public}}; }
    T v {};
};

struct Fixture {
    const char* name;
    std::string bytes;
    // Hides the field type behind bytes in and bytes out, so that fixtures for different types fit
    // into one parameter table.
    std::function<Bytes(const Bytes&)> readCheckWrite;
};

// GoogleTest finds this by argument lookup and prints the fixture's name; otherwise it would dump
// the raw bytes of the structure.
void PrintTo(const Fixture& fixture, std::ostream* out) { *out << fixture.name; }

// Reads the bytes as a record of one field of type T, checks the field, and packs the record again.
template <class T>
std::function<Bytes(const Bytes&)> Field(std::function<void(const T&)> check)
{
    return [check](const Bytes& bytes) {
        const auto record = MessagePackSerializer::Unpack<std::shared_ptr<One<T>>>(bytes);
        // A nil record yields no bytes, which cannot match a fixture, so the comparison fails
        // instead of a null pointer being followed.
        if (!record)
            return Bytes();
        // A failed ASSERT inside the check leaves only the check; the record is still packed and
        // compared.
        check(record->v);
        return MessagePackSerializer::Pack(record);
    };
}

using Rows = List<std::shared_ptr<One<std::int32_t>>>;
using Pairs = std::shared_ptr<Dictionary<std::int32_t>>;
using Comparer = InterfaceField<FieldlessValue>;

// A dictionary of ten fields whose buckets and entries fit together: a hash code modulo 3 picks
// the bucket, and the bucket holds the entry's index. Hash 0x0b is 11, 11 modulo 3 is 2, and
// bucket 2 holds 0, the entry for a; 12 leads to bucket 0 with entry 1, and 13 to bucket 1 with
// entry 2. The byte ff is -1, so each chain ends at once and the free list is empty. The last
// value, d1 01 2c, is 300.
const std::string threePairs = "8a '_buckets' 93 01 02 00 "
                               "'_entries' 93 "
                               "84 'hashCode' 0b 'next' ff 'key' 'a' 'value' 01 "
                               "84 'hashCode' 0c 'next' ff 'key' 'b' 'value' 02 "
                               "84 'hashCode' 0d 'next' ff 'key' 'c' 'value' d1 01 2c "
                               "'_count' 03 '_freeList' ff '_freeCount' 00 '_version' 03 "
                               "'_comparer' 92 'Sample.OrdinalComparer' 80 "
                               "'_keys' c0 '_values' c0 '_syncRoot' c0";

// Collects the pairs in the order in which ForEach visits them, so comparing the result checks
// order as well as content.
std::vector<std::pair<std::u16string, std::int32_t>> PairsOf(const Dictionary<std::int32_t>& dictionary)
{
    std::vector<std::pair<std::u16string, std::int32_t>> pairs;
    dictionary.ForEach([&](const std::u16string& key, std::int32_t value) { pairs.emplace_back(key, value); });
    return pairs;
}

class SaveFileFixtures : public testing::TestWithParam<Fixture> {};

TEST_P(SaveFileFixtures, ReadAndWriteBackTheSameBytes)
{
    const Bytes bytes = Hex(GetParam().bytes);
    // Since the result must equal the input, a reader that lost null, kind, capacity or field
    // order would fail here even if the check of the value passed.
    EXPECT_EQ(GetParam().readCheckWrite(bytes), bytes);
}

INSTANTIATE_TEST_SUITE_P(Table, SaveFileFixtures,
    testing::Values(Fixture {"NullText", "81 'v' c0", Field<NullableText>([](auto& v) { EXPECT_TRUE(v.IsNull()); })},
        Fixture {"EmptyText", "81 'v' a0",
            Field<NullableText>([](auto& v) {
                EXPECT_FALSE(v.IsNull());
                EXPECT_EQ(v, u"");
            })},
        Fixture {"NullList", "81 'v' c0",
            Field<List<std::int32_t>>([](auto& v) {
                // Null is a state of its own: the list reports it and still answers a count of
                // zero.
                EXPECT_TRUE(v.IsNull());
                EXPECT_EQ(v.Count(), 0);
            })},
        Fixture {"NilRow", "81 'v' 84 '_items' 92 c0 81 'v' 05 '_size' 02 '_version' 02 '_syncRoot' c0",
            Field<Rows>([](auto& v) {
                ASSERT_EQ(v.Count(), 2); // the reader keeps it; the row files drop it on loading
                EXPECT_EQ(v[0], nullptr);
                EXPECT_EQ(v[1]->v, 5);
            })},
        Fixture {"MinimumDate", "81 'v' 81 '_dateData' 00",
            Field<DateTime>([](auto& v) {
                // Zero ticks with no kind make the whole stored number 0, which takes a single
                // byte.
                EXPECT_EQ(v.TicksCount(), 0);
                EXPECT_EQ(v.Kind(), DateTimeKind::Unspecified);
            })},
        Fixture {"LocalDate", "81 'v' 81 '_dateData' cf 88 de 7a 85 f4 d4 92 80",
            Field<DateTime>([](auto& v) {
                // The upper two bits of the stored number hold the kind and the rest the ticks:
                // 0x88 begins with 10 for local time, 0x48 with 01 for UTC. Equality compares
                // without the kind, as the right-hand date has none, so the kind needs its own
                // check.
                EXPECT_EQ(v, DateTime(2026, 3, 5, 7, 8, 9));
                EXPECT_EQ(v.Kind(), DateTimeKind::Local);
            })},
        Fixture {"UtcDate", "81 'v' 81 '_dateData' cf 48 de 7a 85 f4 d4 92 80",
            Field<DateTime>([](auto& v) {
                EXPECT_EQ(v, DateTime(2026, 3, 5, 7, 8, 9));
                EXPECT_EQ(v.Kind(), DateTimeKind::Utc);
            })},
        Fixture {"DictionaryOfThreePairs", "81 'v' " + threePairs,
            Field<Pairs>([](auto& v) {
                ASSERT_TRUE(v);
                EXPECT_EQ(v->Count(), 3);
                const std::vector<std::pair<std::u16string, std::int32_t>> expected {
                    {u"a", 1}, {u"b", 2}, {u"c", 300}};
                // The third value, 300, needs the 16-bit form, so the fixture covers more than
                // one-byte numbers.
                EXPECT_EQ(PairsOf(*v), expected);
            })},
        Fixture {"InterfaceField", "81 'v' 92 'Sample.OrdinalComparer' 80",
            Field<Comparer>([](auto& v) {
                ASSERT_FALSE(v.IsNull());
                // An interface field is an array of two, the type name and then the value; the
                // empty map 0x80 stands for a value without fields.
                EXPECT_EQ(v.typeName, "Sample.OrdinalComparer");
            })},
        Fixture {"NullInterfaceField", "81 'v' c0", Field<Comparer>([](auto& v) { EXPECT_TRUE(v.IsNull()); })}),
    [](const testing::TestParamInfo<Fixture>& tested) { return std::string(tested.param.name); });

TEST(SaveFileFixtures, DatesOfEveryKindAndTheMinimumAreWrittenWithTheirKind)
{
    EXPECT_EQ(MessagePackSerializer::Pack(DateTime()), Hex("81 '_dateData' 00"));
    const DateTime date(2026, 3, 5, 7, 8, 9);
    EXPECT_EQ(MessagePackSerializer::Pack(date), Hex("81 '_dateData' cf 08 de 7a 85 f4 d4 92 80"));
    // The same ticks with another kind change only the first byte: 0x08 without a kind, plus 0x40
    // for UTC gives 0x48, plus 0x80 for local gives 0x88.
    EXPECT_EQ(MessagePackSerializer::Pack(DateTime::FromTicks(date.TicksCount(), DateTimeKind::Utc)),
        Hex("81 '_dateData' cf 48 de 7a 85 f4 d4 92 80"));
    EXPECT_EQ(MessagePackSerializer::Pack(DateTime::FromTicks(date.TicksCount(), DateTimeKind::Local)),
        Hex("81 '_dateData' cf 88 de 7a 85 f4 d4 92 80"));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // A local time of the repeated summer-time hour keeps its mark.
    const Bytes ambiguous = Hex("81 '_dateData' cf c8 de 7a 85 f4 d4 92 80");
    // The first byte 0xc8 has both kind bits set, and these must come back unchanged and not be
    // reduced to plain local time.
    EXPECT_EQ(MessagePackSerializer::Pack(MessagePackSerializer::Unpack<DateTime>(ambiguous)), ambiguous);
    // A tick count past the calendar is refused.
    EXPECT_THROW(MessagePackSerializer::Unpack<DateTime>(Hex("81 '_dateData' cf 3f ff ff ff ff ff ff ff")),
        MessagePackFormatError);
}

TEST(SaveFileFixtures, NullTextsAndListsStayNullUntilSet)
{
    auto list = MessagePackSerializer::Unpack<List<std::int32_t>>(Hex("c0"));
    // Adding to a list that was read as nil turns it into a real list, so it is no longer written
    // as nil.
    list.Add(5);
    const auto listBack = MessagePackSerializer::Unpack<List<std::int32_t>>(MessagePackSerializer::Pack(list));
    EXPECT_FALSE(listBack.IsNull());
    EXPECT_EQ(listBack[0], 5);
    NullableText text = MessagePackSerializer::Unpack<NullableText>(Hex("c0"));
    // Assigning an empty text also ends the null state: the result is a0, not c0.
    text = u"";
    EXPECT_EQ(MessagePackSerializer::Pack(text), Hex("a0"));
    // A default-constructed list is empty but not null; only reading nil made the one above null.
    EXPECT_TRUE(List<std::int32_t>().Count() == 0 && !List<std::int32_t>().IsNull());
}

TEST(SaveFileFixtures, ADictionaryGrowsInInsertionOrderAndReadsBack)
{
    Dictionary<std::int32_t> dictionary;
    for (int i = 0; i < 9; ++i)
        dictionary.Set(u"k" + std::u16string(1, static_cast<char16_t>(u'0' + i)), i);
    // k3 already exists, so its value changes in place: the count stays at nine and the pair keeps
    // its position at index 3.
    dictionary.Set(u"k3", 33);
    const Bytes bytes = MessagePackSerializer::Pack(dictionary);
    const auto back = MessagePackSerializer::Unpack<Dictionary<std::int32_t>>(bytes);
    const auto pairs = PairsOf(back);
    ASSERT_EQ(pairs.size(), 9U);
    EXPECT_EQ(pairs[0], std::make_pair(std::u16string(u"k0"), 0));
    EXPECT_EQ(pairs[3], std::make_pair(std::u16string(u"k3"), 33));
    EXPECT_EQ(pairs[8], std::make_pair(std::u16string(u"k8"), 8));
    // Equal bytes show that the internal arrays are restored too, not just the visible pairs.
    EXPECT_EQ(MessagePackSerializer::Pack(back), bytes);

    // A read dictionary takes new pairs after its own.
    auto read = MessagePackSerializer::Unpack<Dictionary<std::int32_t>>(Hex(threePairs));
    // The stored entries are all in use, three of three, so this pair needs more room, and the
    // older pairs must keep their order when it is made.
    read.Set(u"d", 4);
    // The existing key a must be found again after reading; a failed lookup would append a second
    // a at the end.
    read.Set(u"a", 10);
    const std::vector<std::pair<std::u16string, std::int32_t>> expected {
        {u"a", 10}, {u"b", 2}, {u"c", 300}, {u"d", 4}};
    EXPECT_EQ(PairsOf(MessagePackSerializer::Unpack<Dictionary<std::int32_t>>(MessagePackSerializer::Pack(read))),
        expected);
}

// One record with all three kinds of field, so a single type serves every damaged input below.
// Missing keys are allowed, so a failure comes from the field that the input names.
struct Mixed {
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {Field {"pairs", &Mixed::pairs, Access::Public}, Field {"d", &Mixed::d, Access::Public},
            Field {"c", &Mixed::c, Access::Public}};
    }
    Pairs pairs;
    DateTime d;
    Comparer c;
};

TEST(SaveFileFixtures, DamagedDictionariesAndInterfaceFieldsAreRefused)
{
    // Absent fields normally read as zero, yet these inputs must fail because their parts
    // contradict each other or the expected shape. In the third, the entry is an empty map, and a
    // count of 1 makes it live, so it would need a key.
    for (const char* bytes : {
             "81 'pairs' 82 '_entries' 90 '_count' 01",                  // count beyond the entries
             "81 'pairs' 82 '_buckets' 91 00 '_entries' 90",              // lengths differ
             "81 'pairs' 83 '_buckets' 91 00 '_entries' 91 80 '_count' 01", // a live entry without key
             "81 'pairs' 81 '_hash' 00",                                  // no such field
             "81 'd' 81 'ticks' 00",                                      // a date holds only _dateData
             "81 'c' 93 'T' 80 80",                                       // not a pair
             "81 'c' 92 01 80",                                           // type name not a text
             "81 'c' 92 'T' 81 'x' 01",                                   // the value has no such field
             "81 'c' 92 'T'",                                             // end of data
         })
        EXPECT_THROW(MessagePackSerializer::Unpack<std::shared_ptr<Mixed>>(Hex(bytes)), MessagePackFormatError)
            << bytes;
}

} // namespace
