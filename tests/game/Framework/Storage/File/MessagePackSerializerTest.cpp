/*
 * Pins the bytes that the MessagePack serializer writes and the input that it accepts or refuses.
 * Most tests pack a value and compare it with bytes built by hand, or unpack such bytes and check
 * the value; small helpers join byte runs and encode keys, so expected records read in order.
 * Sample classes list their fields in a Fields tuple and name their parent through Base, which
 * gives the serializer keys, values and inherited members. Parameter tables cover integer sizes
 * and malformed records, and later tests turn to lists, whose unused slots are written as well.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/List.h"
#include "Framework/Storage/File/MessagePackFormatError.h"
#include "Framework/Storage/File/MessagePackSerializer.h"

namespace {

using namespace game;
using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Encodes a name as a short MessagePack string: one byte of 0xa0 plus the length, then the
// characters, so "own" gives a3 6f 77 6e. This form ends at 31 bytes; a longer name would spill
// into the codes of other types.
Bytes Key(const std::string& name)
{
    Bytes bytes {static_cast<std::uint8_t>(0xa0 + name.size())};
    for (const char c : name)
        bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}

enum class Mode : std::int32_t { Read = 0, Write = 1, Other = 3 };

// Record with a field for each basic kind of value. Its initializers all differ from zero and
// empty, so a test can tell a field that was read as missing from one that kept its initializer.
class Plain {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {Field {"number", &Plain::number, Access::Public},
            Field {"flag", &Plain::flag, Access::Public}, Field {"ratio", &Plain::ratio, Access::Public},
            Field {"text", &Plain::text, Access::Public}, Field {"maybe", &Plain::maybe, Access::Public},
            Field {"mode", &Plain::mode, Access::Public}, Field {"kana", &Plain::kana, Access::Public},
            Field {"numbers", &Plain::numbers, Access::Public}};
    }

    std::int32_t number = 7;
    bool flag = true;
    float ratio = 0.5F;
    std::u16string text = u"x";
    std::optional<std::u16string> maybe = u"y";
    Mode mode = Mode::Write;
    char16_t kana = u'a';
    std::vector<std::int32_t> numbers {1};
};

// Base record with one private and one protected field. The access stated in Fields decides what a
// derived record inherits: the protected field is written with the child, the private one is not.
class Parent {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {
            Field {"_cache", &Parent::_cache, Access::Private}, Field {"shared", &Parent::shared, Access::Protected}};
    }

    std::int32_t Cache() const { return _cache; }
    void SetCache(std::int32_t value) { _cache = value; }

protected:
    std::int32_t shared = 0;

private:
    std::int32_t _cache = 0;
};

class Child final : public Parent {
public:
    using Base = Parent;
    // Only the class's own field is listed; shared is reached through Base and is written after
    // own.
    static constexpr auto Fields() { return std::tuple {engine::Field {"own", &Child::own, engine::Access::Private}}; }
    void Set(std::int32_t ownValue, std::int32_t sharedValue)
    {
        own = ownValue;
        shared = sharedValue;
    }
    std::int32_t Own() const { return own; }
    std::int32_t Shared() const { return shared; }

private:
    std::int32_t own = 0;
};

class Shape {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {
            Field {"_area", &Shape::_area, Access::Private}, Field {"name", &Shape::name, Access::Public}};
    }
    virtual ~Shape() = default;
    // The body is repeated in each class because *this has the static type of the class it stands
    // in, and that type selects the field tuple. If Square merely inherited this method, a square
    // would be written with Shape's fields, _area included.
    virtual void PackRunTimeType(MessagePackWriter& writer) const { MessagePackSerializer::PackValue(writer, *this); }

    std::int32_t name = 1;

private:
    std::int32_t _area = 2;
};

class Square final : public Shape {
public:
    using Base = Shape;
    // No fields of its own: a square's record consists of what it may inherit, which is name
    // alone.
    static constexpr auto Fields() { return std::tuple {}; }
    void PackRunTimeType(MessagePackWriter& writer) const override { MessagePackSerializer::PackValue(writer, *this); }
};

struct SignedCase {
    std::int64_t value;
    Bytes bytes;
};

class SignedForms : public testing::TestWithParam<SignedCase> {};

TEST_P(SignedForms, WriteSmallestSignedFormAndReadBack)
{
    const SignedCase& c = GetParam();
    // The table bytes are used in both directions, so a change of form shows up even if the
    // serializer could still read its own output.
    EXPECT_EQ(MessagePackSerializer::Pack(c.value), c.bytes);
    EXPECT_EQ(MessagePackSerializer::Unpack<std::int64_t>(c.bytes), c.value);
}

// GoogleTest allows only letters, digits and underscores in parameter names, so the minus sign
// becomes a word: -33 turns into Minus33.
std::string SignedName(const testing::TestParamInfo<SignedCase>& tested)
{
    const std::string digits = std::to_string(tested.param.value);
    return tested.param.value < 0 ? "Minus" + digits.substr(1) : "Plus" + digits;
}

// The values sit on both sides of each size limit. 127 is the last positive number that fits in
// the first byte, and 128 goes straight to the 16-bit form 0xd1, because a signed byte ends at 127
// and the unsigned form 0xcc is not used for signed types. Below zero, -32 still fits in one byte,
// -33 needs 0xd0 and -129 needs 0xd1.
INSTANTIATE_TEST_SUITE_P(Table, SignedForms,
    testing::Values(SignedCase {0, {0x00}}, SignedCase {127, {0x7f}}, SignedCase {128, {0xd1, 0x00, 0x80}},
        SignedCase {200, {0xd1, 0x00, 0xc8}}, SignedCase {255, {0xd1, 0x00, 0xff}},
        SignedCase {32767, {0xd1, 0x7f, 0xff}}, SignedCase {32768, {0xd2, 0x00, 0x00, 0x80, 0x00}},
        SignedCase {-1, {0xff}}, SignedCase {-32, {0xe0}}, SignedCase {-33, {0xd0, 0xdf}},
        SignedCase {-128, {0xd0, 0x80}}, SignedCase {-129, {0xd1, 0xff, 0x7f}},
        SignedCase {INT64_C(0x100000000), {0xd3, 0, 0, 0, 1, 0, 0, 0, 0}}),
    SignedName);

TEST(MessagePackSerializer, WritesUnsignedFloatTextAndEnumForms)
{
    // A character is written as an unsigned integer: 0x3042 exceeds one byte, so it takes 0xcd and
    // two bytes, high byte first.
    EXPECT_EQ(MessagePackSerializer::Pack(char16_t {0x3042}), (Bytes {0xcd, 0x30, 0x42}));
    EXPECT_EQ(MessagePackSerializer::Pack(std::uint32_t {200}), (Bytes {0xcc, 0xc8}));
    EXPECT_EQ(MessagePackSerializer::Pack(std::uint64_t {1} << 32), (Bytes {0xcf, 0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(MessagePackSerializer::Pack(0.1F), (Bytes {0xca, 0x3d, 0xcc, 0xcc, 0xcd}));
    EXPECT_EQ(MessagePackSerializer::Pack(1.0F), (Bytes {0xca, 0x3f, 0x80, 0x00, 0x00}));
    EXPECT_EQ(MessagePackSerializer::Pack(std::u16string()), (Bytes {0xa0}));
    // An empty optional is nil, 0xc0, while the empty text above is a string of length zero, 0xa0,
    // so the two stay distinct in a file.
    EXPECT_EQ(MessagePackSerializer::Pack(std::optional<std::u16string>()), (Bytes {0xc0}));
    EXPECT_EQ(MessagePackSerializer::Pack(std::u16string(u"あ")), (Bytes {0xa3, 0xe3, 0x81, 0x82}));
    // An enumeration is a map of one entry from value__ to its number, not a bare integer.
    EXPECT_EQ(MessagePackSerializer::Pack(Mode::Other), Concat({{0x81}, Key("value__"), {0x03}}));
    // A vector of bytes is written as an array of integers, not as a binary block: 0x92 announces
    // two elements, and 200 needs the 0xcc form.
    EXPECT_EQ(MessagePackSerializer::Pack(std::vector<std::uint8_t> {1, 200}), (Bytes {0x92, 0x01, 0xcc, 0xc8}));
}

TEST(MessagePackSerializer, LengthHeadersGrowWithTheirCount)
{
    const Bytes text32 = MessagePackSerializer::Pack(std::u16string(32, u'a'));
    // 32 bytes no longer fit the short form and go directly to the 16-bit length 0xda; the 8-bit
    // length form 0xd9 is skipped. With 31 bytes the header is still the single byte 0xa0 + 31 =
    // 0xbf.
    EXPECT_EQ(Bytes(text32.begin(), text32.begin() + 3), (Bytes {0xda, 0x00, 0x20}));
    const Bytes text31 = MessagePackSerializer::Pack(std::u16string(31, u'a'));
    EXPECT_EQ(text31.front(), 0xbf);
    const Bytes array16 = MessagePackSerializer::Pack(std::vector<std::int32_t>(16));
    // The one-byte array header ends at 15 elements, so 16 is the first count that needs 0xdc.
    EXPECT_EQ(Bytes(array16.begin(), array16.begin() + 3), (Bytes {0xdc, 0x00, 0x10}));
    const Bytes array65536 = MessagePackSerializer::Pack(std::vector<std::int32_t>(65536));
    // 65536 is one more than a 16-bit count can hold, so the header switches to 0xdd with four
    // count bytes.
    EXPECT_EQ(Bytes(array65536.begin(), array65536.begin() + 5), (Bytes {0xdd, 0x00, 0x01, 0x00, 0x00}));
    const Bytes text70000 = MessagePackSerializer::Pack(std::u16string(70000, u'a'));
    // 70000 is 0x11170, which gives the length bytes 00 01 11 70.
    EXPECT_EQ(Bytes(text70000.begin(), text70000.begin() + 5), (Bytes {0xdb, 0x00, 0x01, 0x11, 0x70}));
    EXPECT_EQ(MessagePackSerializer::Unpack<std::u16string>(text70000).size(), 70000U);
}

TEST(MessagePackSerializer, RecordIsMapOfFieldsInDeclarationOrder)
{
    const Plain plain;
    // 0x88 announces a map of eight entries. The ratio 0.5 is the float 3f 00 00 00, and the
    // character a fits in one byte, 0x61.
    const Bytes expected = Concat({{0x88}, Key("number"), {0x07}, Key("flag"), {0xc3}, Key("ratio"),
        {0xca, 0x3f, 0x00, 0x00, 0x00}, Key("text"), {0xa1, 'x'}, Key("maybe"), {0xa1, 'y'}, Key("mode"), {0x81},
        Key("value__"), {0x01}, Key("kana"), {0x61}, Key("numbers"), {0x91, 0x01}});
    EXPECT_EQ(MessagePackSerializer::Pack(plain), expected);

    const auto back = MessagePackSerializer::Unpack<std::shared_ptr<Plain>>(expected);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->number, 7);
    EXPECT_EQ(back->text, u"x");
    EXPECT_EQ(back->maybe, u"y");
    EXPECT_EQ(back->mode, Mode::Write);
    EXPECT_EQ(back->numbers, std::vector<std::int32_t> {1});
}

TEST(MessagePackSerializer, BasePrivateFieldsAreSkippedButOwnPrivateFieldsKept)
{
    Child child;
    child.Set(5, 6);
    child.SetCache(9);
    // Three values were set but two are written: the 9 sits in the base's private _cache and is
    // dropped. Packing a plain Parent below keeps that same field, since there it is the class's
    // own.
    EXPECT_EQ(MessagePackSerializer::Pack(child), Concat({{0x82}, Key("own"), {0x05}, Key("shared"), {0x06}}));

    Parent parent;
    parent.SetCache(9);
    EXPECT_EQ(MessagePackSerializer::Pack(parent), Concat({{0x82}, Key("_cache"), {0x09}, Key("shared"), {0x00}}));

    // The base's private field is no key of the child, so a file naming it cannot be read as one.
    const Bytes withCache = Concat({{0x81}, Key("_cache"), {0x09}});
    EXPECT_THROW(MessagePackSerializer::Unpack<std::shared_ptr<Child>>(withCache), MessagePackFormatError);
}

TEST(MessagePackSerializer, MissingKeysReadAsZeroAndKeysMayComeInAnyOrder)
{
    // The keys are out of declaration order and number occurs twice, as 1 and then 2, so the later
    // value wins. Absent fields must end at zero or empty and not at Plain's initializers: flag
    // reads false although it starts as true.
    const Bytes bytes =
        Concat({{0x83}, Key("mode"), {0x81}, Key("value__"), {0x03}, Key("number"), {0x01}, Key("number"), {0x02}});
    const auto plain = MessagePackSerializer::Unpack<std::shared_ptr<Plain>>(bytes);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->number, 2);
    EXPECT_EQ(plain->mode, Mode::Other);
    EXPECT_FALSE(plain->flag);
    EXPECT_EQ(plain->ratio, 0.0F);
    EXPECT_EQ(plain->text, u"");
    EXPECT_EQ(plain->maybe, std::nullopt);
    EXPECT_EQ(plain->kana, u'\0');
    EXPECT_TRUE(plain->numbers.empty());

    // Nil gives a null pointer, whereas the empty map 0x80 below gives a real object with zeroed
    // fields; the two bytes after that map are not read.
    EXPECT_EQ(MessagePackSerializer::Unpack<std::shared_ptr<Plain>>(Bytes {0xc0}), nullptr);
    const auto empty = MessagePackSerializer::Unpack<std::shared_ptr<Plain>>(Bytes {0x80, 0xff, 0xff});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->number, 0);
}

struct RejectCase {
    const char* what;
    Bytes bytes;
};

// Keeps only the letters and digits of the description, as GoogleTest demands of a name: "str 8
// key" becomes str8key. Descriptions must still differ after this cut. The cast matters because
// isalnum is undefined for negative character values.
std::string RejectName(const testing::TestParamInfo<RejectCase>& tested)
{
    std::string name;
    for (const char* c = tested.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name.push_back(*c);
    return name;
}

class Rejections : public testing::TestWithParam<RejectCase> {};

TEST_P(Rejections, FailTheWholeLoad)
{
    EXPECT_THROW(MessagePackSerializer::Unpack<std::shared_ptr<Plain>>(GetParam().bytes), MessagePackFormatError)
        << GetParam().what;
}

// Fields are strict about the form and not just about the value: the 64-bit form is refused in a
// 32-bit field although it carries 1, and a double is refused in a float although it is zero. Keys
// must use the short string form, so the same text behind 0xd9 fails. In the truncated key, 0xa6
// promises six characters and two follow.
INSTANTIATE_TEST_SUITE_P(Table, Rejections,
    testing::Values(RejectCase {"unknown key", Concat({{0x81}, Key("extra"), {0x01}})},
        RejectCase {"unsigned form in a signed field", Concat({{0x81}, Key("number"), {0xcc, 0x80}})},
        RejectCase {"64-bit form in a 32-bit field", Concat({{0x81}, Key("number"), {0xd3, 0, 0, 0, 0, 0, 0, 0, 1}})},
        RejectCase {"nil in a number", Concat({{0x81}, Key("number"), {0xc0}})},
        RejectCase {"nil in a bool", Concat({{0x81}, Key("flag"), {0xc0}})},
        RejectCase {"integer in a float", Concat({{0x81}, Key("ratio"), {0x01}})},
        RejectCase {"double in a float", Concat({{0x81}, Key("ratio"), {0xcb, 0, 0, 0, 0, 0, 0, 0, 0}})},
        RejectCase {"negative fixint in a character", Concat({{0x81}, Key("kana"), {0xff}})},
        RejectCase {"array where a map is required", Bytes {0x90}},
        RejectCase {"map where an array is required", Concat({{0x81}, Key("numbers"), {0x80}})},
        RejectCase {"number where a text is required", Concat({{0x81}, Key("text"), {0x01}})},
        RejectCase {"integer key", Bytes {0x81, 0x01, 0x01}},
        RejectCase {"str 8 key", Bytes {0x81, 0xd9, 0x01, 'x', 0x01}},
        RejectCase {"enumeration key other than value__", Concat({{0x81}, Key("mode"), {0x81}, Key("v"), {0x01}})},
        RejectCase {"end of data inside a value", Concat({{0x81}, Key("number"), {0xd1, 0x00}})},
        RejectCase {"end of data inside a key", Bytes {0x81, 0xa6, 'n', 'u'}}, RejectCase {"empty input", Bytes {}}),
    RejectName);

TEST(MessagePackSerializer, FirstBytesOutsideTheOldTypeSetAreRefused)
{
    for (int first : {0xc1, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9}) {
        // Padding follows the first byte so that a refusal is not simply due to missing data: 0xd9
        // with length 1 and one more byte would be a complete string if that form were accepted.
        const Bytes bytes {static_cast<std::uint8_t>(first), 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
        EXPECT_THROW(MessagePackSerializer::Unpack<std::shared_ptr<Plain>>(bytes), MessagePackFormatError) << first;
        EXPECT_THROW(MessagePackSerializer::Unpack<std::int64_t>(bytes), MessagePackFormatError) << first;
        EXPECT_THROW(MessagePackSerializer::Unpack<std::u16string>(bytes), MessagePackFormatError) << first;
    }
}

TEST(MessagePackSerializer, HostileCountsFailBeforeAllocating)
{
    // The header announces 0xffffffff elements while a single byte remains. Reserving room by the
    // count alone would ask for about four billion integers, so the count has to be checked
    // against the remaining data first.
    const Bytes hugeArray = Concat({{0x81}, Key("numbers"), {0xdd, 0xff, 0xff, 0xff, 0xff, 0x01}});
    EXPECT_THROW(MessagePackSerializer::Unpack<std::shared_ptr<Plain>>(hugeArray), MessagePackFormatError);
    EXPECT_THROW(MessagePackSerializer::Unpack<std::shared_ptr<Plain>>(Bytes {0xdf, 0xff, 0xff, 0xff, 0xff}),
        MessagePackFormatError);
    EXPECT_THROW(MessagePackSerializer::Unpack<std::u16string>(Bytes {0xdb, 0xff, 0xff, 0xff, 0xff, 'a'}),
        MessagePackFormatError);
}

TEST(MessagePackSerializer, WideValuesAreCutToTheFieldWidth)
{
    // Only the low bits are kept: 0x0102 becomes 0x02, and 0x00018000 becomes 0x8000, which is
    // -32768 as a signed 16-bit number. This leniency covers forms up to 32 bits here; the table
    // above refuses a 64-bit form in a 32-bit field.
    EXPECT_EQ(MessagePackSerializer::Unpack<std::int8_t>(Bytes {0xd1, 0x01, 0x02}), 2);
    EXPECT_EQ(MessagePackSerializer::Unpack<std::int16_t>(Bytes {0xd2, 0x00, 0x01, 0x80, 0x00}), -32768);
    EXPECT_EQ(MessagePackSerializer::Unpack<std::uint8_t>(Bytes {0xcd, 0x01, 0x02}), 2);
}

TEST(MessagePackSerializer, TextsConvertBetweenUtf16AndUtf8)
{
    // This character takes two UTF-16 units but must become one four-byte UTF-8 sequence;
    // converting each unit separately would break it.
    const std::u16string clef = u"\U0001D11E";
    EXPECT_EQ(MessagePackSerializer::Pack(clef), (Bytes {0xa4, 0xf0, 0x9d, 0x84, 0x9e}));
    EXPECT_EQ(MessagePackSerializer::Unpack<std::u16string>(Bytes {0xa4, 0xf0, 0x9d, 0x84, 0x9e}), clef);
    // Half of a surrogate pair has no UTF-8 form, so U+FFFD is written in its place, as ef bf bd.
    EXPECT_EQ(MessagePackSerializer::Pack(std::u16string(1, char16_t {0xd800})), (Bytes {0xa3, 0xef, 0xbf, 0xbd}));
    // Malformed sequences read as U+FFFD, one for each maximal ill-formed part.
    EXPECT_EQ(MessagePackSerializer::Unpack<std::u16string>(Bytes {0xa4, 'a', 0xff, 0xe3, 0x81}), u"a\uFFFD\uFFFD");
    // 0xc0 cannot start a valid sequence, so it and the stray 0x80 are replaced separately.
    EXPECT_EQ(MessagePackSerializer::Unpack<std::u16string>(Bytes {0xa2, 0xc0, 0x80}), u"\uFFFD\uFFFD");
    EXPECT_EQ(MessagePackSerializer::Unpack<std::u16string>(Bytes {0xc0}), u"");
}

// The three entries that follow _items in the four-entry map of a list. Both numbers go out as a
// single byte, so they must stay within 0 to 127, or use 0xe0 to 0xff for small negatives: 0xff
// reads as -1.
Bytes ListTail(std::uint8_t size, std::uint8_t version)
{
    return Concat({Key("_size"), {size}, Key("_version"), {version}, Key("_syncRoot"), {0xc0}});
}

TEST(MessagePackSerializer, EmptyListIsThirtySevenBytes)
{
    const Bytes expected {0x84, 0xa6, 0x5f, 0x69, 0x74, 0x65, 0x6d, 0x73, 0x90, 0xa5, 0x5f, 0x73, 0x69, 0x7a, 0x65,
        0x00, 0xa8, 0x5f, 0x76, 0x65, 0x72, 0x73, 0x69, 0x6f, 0x6e, 0x00, 0xa9, 0x5f, 0x73, 0x79, 0x6e, 0x63, 0x52,
        0x6f, 0x6f, 0x74, 0xc0};
    // The 37 bytes are the map header, four keys of 7, 6, 9 and 10 bytes, and four values of one
    // byte each.
    EXPECT_EQ(MessagePackSerializer::Pack(List<std::shared_ptr<Child>>()), expected);
    EXPECT_EQ(expected.size(), 37U);
}

TEST(MessagePackSerializer, ListWritesItsWholeBackingStore)
{
    List<std::shared_ptr<Child>> rows;
    for (int i = 1; i <= 3; ++i) {
        auto row = std::make_shared<Child>();
        row->Set(i, 0);
        rows.Add(row);
    }
    const auto row = [](std::uint8_t own) { return Concat({{0x82}, Key("own"), {own}, Key("shared"), {0x00}}); };
    // The store has grown to four slots for three rows, so _items holds four elements and the
    // unused one is nil. The version is 3 because each Add counts once.
    const Bytes expected = Concat({{0x84}, Key("_items"), {0x94}, row(1), row(2), row(3), {0xc0}, ListTail(3, 3)});
    EXPECT_EQ(MessagePackSerializer::Pack(rows), expected);

    const auto back = MessagePackSerializer::Unpack<List<std::shared_ptr<Child>>>(expected);
    EXPECT_EQ(back.Count(), 3);
    // The capacity comes back from the length of _items and not from the size; otherwise packing
    // again would lose the nil slot.
    EXPECT_EQ(back.Capacity(), 4);
    EXPECT_EQ(back.Version(), 3);
    EXPECT_EQ(back[2]->Own(), 3);
    EXPECT_EQ(MessagePackSerializer::Pack(back), expected);
}

TEST(MessagePackSerializer, TextAndNumberListsKeepTheirEmptySlots)
{
    List<std::u16string> texts;
    texts.Add(u"a");
    texts.Add(u"");
    // The stored empty text is 0xa0 and the two unused slots are nil, so used and unused slots
    // remain distinguishable.
    EXPECT_EQ(MessagePackSerializer::Pack(texts),
        Concat({{0x84}, Key("_items"), {0x94, 0xa1, 'a', 0xa0, 0xc0, 0xc0}, ListTail(2, 2)}));
    List<std::int32_t> numbers;
    numbers.Add(200);
    numbers.RemoveAt(0);
    // Removal puts 0 in place of the 200 and keeps all four slots. The size falls to 0 while the
    // version reaches 2, as adding and removing both count.
    EXPECT_EQ(MessagePackSerializer::Pack(numbers),
        Concat({{0x84}, Key("_items"), {0x94, 0x00, 0x00, 0x00, 0x00}, ListTail(0, 2)}));
    List<List<std::int32_t>> nested;
    nested.Add(List<std::int32_t>());
    const Bytes nestedBytes = MessagePackSerializer::Pack(nested);
    // Comparing the repacked bytes shows that the empty inner list and the slots behind it survive
    // reading.
    EXPECT_EQ(
        MessagePackSerializer::Pack(MessagePackSerializer::Unpack<List<List<std::int32_t>>>(nestedBytes)), nestedBytes);
}

TEST(MessagePackSerializer, DamagedListsAreRefused)
{
    using Rows = List<std::shared_ptr<Child>>;
    // The size claims two elements while the store has one slot; the next case uses 0xff, a size
    // of -1.
    const Bytes sizeBeyondStore = Concat({{0x84}, Key("_items"), {0x91, 0xc0}, ListTail(2, 0)});
    EXPECT_THROW(MessagePackSerializer::Unpack<Rows>(sizeBeyondStore), MessagePackFormatError);
    const Bytes negativeSize = Concat({{0x84}, Key("_items"), {0x91, 0xc0}, ListTail(0xff, 0)});
    EXPECT_THROW(MessagePackSerializer::Unpack<Rows>(negativeSize), MessagePackFormatError);
    const Bytes unknownKey = Concat({{0x81}, Key("_count"), {0x00}});
    EXPECT_THROW(MessagePackSerializer::Unpack<Rows>(unknownKey), MessagePackFormatError);
    // Missing keys read as zero: an empty list.
    EXPECT_EQ(MessagePackSerializer::Unpack<Rows>(Bytes {0x80}).Count(), 0);
}

TEST(MessagePackSerializer, ObjectsBehindABasePointerAreWrittenAsTheirOwnClass)
{
    List<std::shared_ptr<Shape>> shapes;
    shapes.Add(std::make_shared<Shape>());
    shapes.Add(std::make_shared<Square>());
    const Bytes bytes = MessagePackSerializer::Pack(shapes);
    const Bytes asShape = Concat({{0x82}, Key("_area"), {0x02}, Key("name"), {0x01}});
    const Bytes asSquare = Concat({{0x81}, Key("name"), {0x01}});
    // Each element is written by its run-time class, so the square has one entry and the shape
    // two, although both sit behind the same pointer type.
    EXPECT_EQ(bytes, Concat({{0x84}, Key("_items"), {0x94}, asShape, asSquare, {0xc0, 0xc0}, ListTail(2, 2)}));
    // Read back as the declared base class: the square's private base field is gone.
    const auto back = MessagePackSerializer::Unpack<List<std::shared_ptr<Shape>>>(bytes);
    // The square's bytes have no _area, so the field reads as 0 and not as Shape's initializer 2.
    EXPECT_EQ(MessagePackSerializer::Pack(back[1]), Concat({{0x82}, Key("_area"), {0x00}, Key("name"), {0x01}}));
}

TEST(MessagePackSerializer, BytesAfterTheValueAreIgnored)
{
    // The value ends after 0x05. The bytes behind it would be refused as the start of a value, so
    // success shows that they are not looked at.
    EXPECT_EQ(MessagePackSerializer::Unpack<std::int32_t>(Bytes {0x05, 0xc1, 0xc1}), 5);
}

} // namespace
