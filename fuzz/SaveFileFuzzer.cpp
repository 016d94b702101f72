// Feeds arbitrary bytes to the save-file reader, directly and through the decipher step, and checks
// that whatever it accepts packs back to bytes that read back the same, also after the changes the
// program makes to such records (nil rows dropped and rows sorted, dictionary pairs set, conversions).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Data/File/FileDaoBaseConst.h"
#include "Data/File/NilRows.h"
#include "Entities/User/KanjiGameTotalPlayRecord.h"
#include "Entities/User/UserAchievement.h"
#include "Entities/User/UserAchievement2.h"
#include "Entities/User/UserData.h"
#include "Entities/User/UserData2.h"
#include "Entities/User/UserFourCharacterIdiomResult.h"
#include "Framework/Dictionary.h"
#include "Framework/InterfaceField.h"
#include "Framework/List.h"
#include "Framework/NullableText.h"
#include "Log/Debug.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"
#include "Models/DictationQuestion/UserReviewWriteQuestion.h"

namespace {

using namespace game;
using Bytes = std::vector<std::uint8_t>;

// The fixed underlying type makes every 32-bit value a valid Kind, so a number other than 0 and 1
// can be held without undefined behaviour.
enum class Kind : std::int32_t { A = 0, B = 1 };

// Every field form the reader knows, in one record.
struct Everything {
    using Base = engine::NoBase;
    // Ties each key to its member. A new field form needs both a member below and an entry in this
    // tuple.
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {Field {"i8", &Everything::i8, Access::Public},
            Field {"i64", &Everything::i64, Access::Public}, Field {"u16", &Everything::u16, Access::Public},
            Field {"u64", &Everything::u64, Access::Public}, Field {"c", &Everything::c, Access::Public},
            Field {"f", &Everything::f, Access::Public}, Field {"d", &Everything::d, Access::Public},
            Field {"b", &Everything::b, Access::Public}, Field {"t", &Everything::t, Access::Public},
            Field {"o", &Everything::o, Access::Public}, Field {"k", &Everything::k, Access::Public},
            Field {"v", &Everything::v, Access::Public}, Field {"kinds", &Everything::kinds, Access::Public},
            Field {"nested", &Everything::nested, Access::Public}, Field {"self", &Everything::self, Access::Public},
            Field {"when", &Everything::when, Access::Public}, Field {"n", &Everything::n, Access::Public},
            Field {"texts", &Everything::texts, Access::Public}, Field {"rows", &Everything::rows, Access::Public},
            Field {"pairs", &Everything::pairs, Access::Public}, Field {"iface", &Everything::iface, Access::Public},
            Field {"maybeArray", &Everything::maybeArray, Access::Public}};
    }
    std::int8_t i8 = 0;
    std::int64_t i64 = 0;
    std::uint16_t u16 = 0;
    std::uint64_t u64 = 0;
    char16_t c = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    std::u16string t;
    std::optional<std::u16string> o;
    Kind k = Kind::A;
    std::vector<std::u16string> v;
    List<Kind> kinds;
    List<List<std::int32_t>> nested;
    std::shared_ptr<UserQuestionResultBase> self;
    DateTime when;
    NullableText n;
    List<NullableText> texts;
    List<std::shared_ptr<UserQuestionResultBase>> rows;
    std::shared_ptr<Dictionary<std::int32_t>> pairs;
    InterfaceField<UserQuestionResultBase> iface;
    std::optional<std::vector<std::int32_t>> maybeArray;
};

// What the program does with a record it has read, so that every read record meets it.
void Use(Everything& value)
{
    // Nil rows must go before the sort, because the comparator dereferences both rows without a
    // null test.
    NilRows::Drop(value.rows, "fuzz");
    // Orders rows by points, highest first, then by finish time, latest first. With 5 points
    // against 3 it returns -1; with equal points the earlier finish returns 1. Equal rows return
    // 0, so swapping a and b always gives the opposite answer.
    value.rows.Sort([](const auto& a, const auto& b) {
        if (a->Point() != b->Point())
            return a->Point() > b->Point() ? -1 : 1;
        return a->FinishTime() < b->FinishTime() ? 1 : (b->FinishTime() < a->FinishTime() ? -1 : 0);
    });
    if (value.pairs) {
        std::int64_t sum = 0;
        // With a 64-bit size_t the addition is unsigned and wraps, so a negative number still
        // counts correctly: -1 under a key of three characters adds 2. The wrapping also keeps
        // huge sums from overflowing a signed type.
        value.pairs->ForEach([&](const std::u16string& key, std::int32_t number) { sum += number + key.size(); });
        // The mask keeps the stored value within 0 to 255 whatever the sum is; a sum of -1 gives
        // 255.
        value.pairs->Set(u"fuzz", static_cast<std::int32_t>(sum & 0xff));
        // The key ends in text taken from the input. When that text is empty the key is the one
        // set just above, so this also meets a key that is already there.
        value.pairs->Set(u"fuzz" + std::u16string(value.n.Value()), 1);
    }
}

// Converts first, while the record is still as it was read, then changes the record itself. The
// converted copy is thrown away, since only the conversion has to run; the changed key is what
// RoundTrip packs next.
void Use(UserData& value)
{
    auto converted = std::make_shared<UserData2>();
    converted->ConvertToPreviousFormatUserData(value);
    value.SetKeyValueInt(u"TUTORIAL_STEP", value.GetKeyValueInt(u"TUTORIAL_STATE", 0) + 1);
}

// Drops nil rows from the caller's record, not from a copy, so the conversion works on the
// shortened list and RoundTrip then packs that same list.
void Use(UserAchievement& value)
{
    NilRows::Drop(value.attainDataList, "fuzz");
    UserAchievement2 converted;
    converted.ConvertToPreviousFormatUserData(value);
}

void Use(UserData2& value)
{
    value.SetKeyValueInt(u"A", value.GetKeyValueInt(u"B", 0) + 1);
}

// Overload resolution prefers the exact non-template overloads above, so this one is chosen only
// for types without their own, such as the lists. For those the second check in RoundTrip repeats
// the first on an unchanged value.
template <class T>
void Use(T&)
{
}

// Compares packed bytes, not records, so the types need no equality operator. The input is not
// compared with the packed form either: it may encode the same record in a way the writer would
// not choose. T has to be a pointer-like type, because it is tested and dereferenced before Use.
template <class T>
void RoundTrip(std::span<const std::uint8_t> bytes)
{
    T value;
    try {
        value = MessagePackSerializer::Unpack<T>(bytes);
    } catch (const std::exception&) {
        // Refused input is a normal outcome and ends the check for this type only; ReadAll goes on
        // to the next one.
        return;
    }
    const Bytes packed = MessagePackSerializer::Pack(value);
    const Bytes again = MessagePackSerializer::Pack(MessagePackSerializer::Unpack<T>(packed));
    // An abort stays active in builds that compile asserts out, and it makes the fuzzing engine
    // stop and report the input.
    if (packed != again)
        std::abort();
    // Changed the way the program changes it, the record still packs to bytes that read back the same.
    if (value)
        Use(*value);
    // A null value skips Use but is still packed and read back here.
    const Bytes changed = MessagePackSerializer::Pack(value);
    if (MessagePackSerializer::Pack(MessagePackSerializer::Unpack<T>(changed)) != changed)
        std::abort();
}

// Offers the same bytes to each record type in turn, every time with a fresh value, so one input
// can exercise several readers. A new record type needs its own line here.
void ReadAll(std::span<const std::uint8_t> bytes)
{
    RoundTrip<std::shared_ptr<Everything>>(bytes);
    RoundTrip<std::shared_ptr<UserData2>>(bytes);
    RoundTrip<std::shared_ptr<List<std::shared_ptr<UserQuestionResultBase>>>>(bytes);
    RoundTrip<std::shared_ptr<UserReviewWriteQuestion>>(bytes);
    RoundTrip<std::shared_ptr<UserAchievement2>>(bytes);
    RoundTrip<std::shared_ptr<UserDictationQuestionStatus>>(bytes);
    RoundTrip<std::shared_ptr<UserData>>(bytes);
    RoundTrip<std::shared_ptr<UserAchievement>>(bytes);
    RoundTrip<std::shared_ptr<KanjiGameTotalPlayRecord>>(bytes);
    RoundTrip<std::shared_ptr<List<std::shared_ptr<UserFourCharacterIdiomResult>>>>(bytes);
}

} // namespace

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    engine::Debug::SetLoggerEnabled(false); // the conversions log every pair
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without this test data[0] would be read out of bounds and size - 1 would wrap to a huge
    // length. A size of 1 is fine and gives an empty body.
    if (size == 0)
        return 0;
    const std::span<const std::uint8_t> body(data + 1, size - 1);
    // The remainder makes every first byte a valid mode: 0 and 255 both read the body plain, 4
    // deciphers it, 5 enciphers it first.
    switch (data[0] % 3) {
    case 0: ReadAll(body); break;
    case 1: // a file as it is found on disk
        try {
            ReadAll(FileDaoBaseConst::LoadHook()(body));
        } catch (const std::exception&) {
        }
        break;
    default: // plain bytes that decipher well, so the reader sees them behind the cipher
        // SaveHook has to run first, since LoadHook undoes its work. No try stands here: bytes
        // enciphered a moment ago are expected to decipher, so an exception must not pass as
        // refused input.
        ReadAll(FileDaoBaseConst::LoadHook()(FileDaoBaseConst::SaveHook()(body)));
        break;
    }
    return 0;
}
