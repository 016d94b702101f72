// Feeds arbitrary bytes to the save-file reader, directly and through the decipher step, and checks
// that whatever it accepts packs back to bytes that read back the same.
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
#include "Entities/User/UserAchievement2.h"
#include "Entities/User/UserData2.h"
#include "Framework/List.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"
#include "Models/DictationQuestion/UserReviewWriteQuestion.h"

namespace {

using namespace game;
using Bytes = std::vector<std::uint8_t>;

enum class Kind : std::int32_t { A = 0, B = 1 };

// Every field form the reader knows, in one record.
struct Everything {
    using Base = engine::NoBase;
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
            Field {"when", &Everything::when, Access::Public}};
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
};

template <class T>
void RoundTrip(std::span<const std::uint8_t> bytes)
{
    T value;
    try {
        value = MessagePackSerializer::Unpack<T>(bytes);
    } catch (const std::exception&) {
        return;
    }
    const Bytes packed = MessagePackSerializer::Pack(value);
    const Bytes again = MessagePackSerializer::Pack(MessagePackSerializer::Unpack<T>(packed));
    if (packed != again)
        std::abort();
}

void ReadAll(std::span<const std::uint8_t> bytes)
{
    RoundTrip<std::shared_ptr<Everything>>(bytes);
    RoundTrip<std::shared_ptr<UserData2>>(bytes);
    RoundTrip<std::shared_ptr<List<std::shared_ptr<UserQuestionResultBase>>>>(bytes);
    RoundTrip<std::shared_ptr<UserReviewWriteQuestion>>(bytes);
    RoundTrip<std::shared_ptr<UserAchievement2>>(bytes);
    RoundTrip<std::shared_ptr<UserDictationQuestionStatus>>(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::span<const std::uint8_t> body(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: ReadAll(body); break;
    case 1: // a file as it is found on disk
        try {
            ReadAll(FileDaoBaseConst::LoadHook()(body));
        } catch (const std::exception&) {
        }
        break;
    default: // plain bytes that decipher well, so the reader sees them behind the cipher
        ReadAll(FileDaoBaseConst::LoadHook()(FileDaoBaseConst::SaveHook()(body)));
        break;
    }
    return 0;
}
