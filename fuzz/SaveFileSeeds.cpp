// Writes a seed corpus for fuzz_savefile: packed records of every kind, plain and enciphered, each
// behind the mode byte the fuzzer reads first.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Data/File/FileDaoBaseConst.h"
#include "Entities/User/KanjiGameTotalPlayRecord.h"
#include "Entities/User/UserAchievement.h"
#include "Entities/User/UserAchievement2.h"
#include "Entities/User/UserData.h"
#include "Entities/User/UserData2.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/DictationQuestion/UserReviewWriteQuestion.h"
#include "Models/DictationQuestion/UserTotalQuestionResult.h"

namespace {

using namespace game;
using Bytes = std::vector<std::uint8_t>;

// Puts the mode byte in front of the body and replaces a file of the same name. Binary mode
// matters, because text mode would alter newline bytes on some platforms. The folder must already
// exist, since ofstream creates no directories.
void Write(const std::string& folder, const std::string& name, std::uint8_t mode, const Bytes& body)
{
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.put(static_cast<char>(mode));
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
}

// Writes one record in the three modes of the fuzzer's switch, so these numbers must stay in step
// with it. Mode 1 gets enciphered bytes, because the fuzzer only deciphers them; mode 2 gets plain
// bytes, because the fuzzer enciphers them itself. "user" becomes user.plain, user.file and
// user.behind.
void Seed(const std::string& folder, const std::string& name, const Bytes& plain)
{
    Write(folder, name + ".plain", 0, plain);
    Write(folder, name + ".file", 1, FileDaoBaseConst::SaveHook()(plain));
    Write(folder, name + ".behind", 2, plain);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    auto user = std::make_shared<UserData2>();
    // Two characters that take six bytes in UTF-8, so character count and byte length differ in
    // this seed.
    user->userName = u"漢字";
    user->coin = 300;
    // A negative number, beside the positive coin count.
    user->SetKeyValueInt(u"TUTORIAL_STEP", -1);
    Seed(folder, "user", MessagePackSerializer::Pack(user));

    List<std::shared_ptr<UserTotalQuestionResult>> rows;
    for (int i = 0; i < 3; ++i)
        rows.Add(std::make_shared<UserTotalQuestionResult>());
    Seed(folder, "ranking", MessagePackSerializer::Pack(rows));

    auto review = std::make_shared<UserReviewWriteQuestion>();
    review->ReviewDatas().Add(
        std::make_shared<UserReviewDictationQuestion::ReviewData>(Enums::DictationQuestionMode::Write, 10, 4));
    Seed(folder, "review", MessagePackSerializer::Pack(review));

    auto achievements = std::make_shared<UserAchievement2>();
    achievements->attainDataList.Add(std::make_shared<UserAchievement2::AttainData2>(3, DateTime(2026, 1, 1)));
    Seed(folder, "achievements", MessagePackSerializer::Pack(achievements));

    // The previous formats: typed dates of each kind, dictionaries and their comparer field.
    auto previous = std::make_shared<UserData>();
    previous->coin = 120;
    previous->lastStartedTime = DateTime(2019, 4, 1, 8, 30, 0);
    // Takes the ticks of the date just set, so the two dates differ in kind but not in ticks;
    // lastStartedTime has to be assigned first.
    previous->beforeStartedTime = DateTime::FromTicks(previous->lastStartedTime.TicksCount(), DateTimeKind::Utc);
    // The current time makes this seed's bytes differ from one run to the next.
    previous->adHideLimitTime = DateTime::Now();
    // Includes both keys that the fuzzer's Use reads and writes: from the 3 stored under
    // TUTORIAL_STATE it sets TUTORIAL_STEP, already present, to 4.
    for (const char16_t* key : {u"TUTORIAL_STATE", u"TUTORIAL_STEP", u"OPENED_OPERATING_INSTRUCTION_a.html", u"X"})
        previous->SetKeyValueInt(key, 3);
    Seed(folder, "previous-user", MessagePackSerializer::Pack(previous));

    auto previousAchievements = std::make_shared<UserAchievement>();
    previousAchievements->attainDataList.Add(std::make_shared<UserAchievement::AttainData>(4, DateTime::Now()));
    // A nil row, so that the fuzzer's NilRows::Drop has something to remove before the conversion.
    previousAchievements->attainDataList.Add(nullptr);
    Seed(folder, "previous-achievements", MessagePackSerializer::Pack(previousAchievements));

    auto totals = std::make_shared<KanjiGameTotalPlayRecord>();
    auto game = std::make_shared<KanjiGamePlayRecordData>();
    // The dictionary is held by pointer and must be assigned before Set can write through it.
    game->keyValuePairs = std::make_shared<Dictionary<std::int32_t>>();
    game->keyValuePairs->Set(u"HighScorePrefecturesMiddle", 12);
    totals->gameRecordDataList.Add(game);
    Seed(folder, "previous-totals", MessagePackSerializer::Pack(totals));

    // Nil rows at both ends with a real one between them, so reading meets nil as the first and as
    // the last element.
    List<std::shared_ptr<UserTotalQuestionResult>> withNil;
    withNil.Add(nullptr);
    withNil.Add(std::make_shared<UserTotalQuestionResult>());
    withNil.Add(nullptr);
    Seed(folder, "ranking-nil-rows", MessagePackSerializer::Pack(withNil));
    auto nilLists = std::make_shared<UserData2>();
    // The null state of a list, as distinct from a list with no elements.
    nilLists->keyIntValuePairKeyList = List<NullableText>::Null();
    Seed(folder, "user-nil-list", MessagePackSerializer::Pack(nilLists));
    return 0;
}
