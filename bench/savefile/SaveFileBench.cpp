// Save-file speed: the packer beside msgpack-cxx, and one file's whole save and load path
// (pack, encipher, atomic write / read, decipher, unpack) for the player record and a ranking.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Data/File/FileDaoBaseConst.h"
#include "DataFolder.h"
#include "Framework/Storage/File/FileStorageManager.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Headless/HeadlessEngine.h"
#include "Log/Debug.h"
#include "MsgpackCxxPacker.h"
#include "SaveFileSamples.h"
#include "Scene/SceneManager.h"

namespace {

using namespace game;

// A data folder of its own under the temporary folder, with a headless engine to host the managers.
class TempDataFolder final {
public:
    // The override is set before Boot, so managers started by the engine already see the temporary
    // folder. The scene must be registered before it is booted by name. The process id keeps two
    // runs from sharing a folder.
    TempDataFolder() : path(std::filesystem::temp_directory_path() / ("quorrin-bench-" + std::to_string(::getpid())))
    {
        engine::Debug::SetLoggerEnabled(false);
        platform::DataFolder::SetOverride(path);
        engine::SceneManager::RegisterScene("Bench", [](engine::Scene) {});
        headless.Boot("Bench");
    }
    // Runs before the members are destroyed, so path is still valid for the removal.
    ~TempDataFolder()
    {
        platform::DataFolder::ClearOverride();
        std::filesystem::remove_all(path);
    }

    // Declared first and so initialised first; the constructor body passes it to the override.
    std::filesystem::path path;
    engine::HeadlessEngine headless;
    // Bound once the engine member has been built, but before the constructor body boots it.
    FileStorageManager& storage = FileStorageManager::Instance();
};

// Packs in memory with no file or cipher involved. The record is built once outside the loop, and
// DoNotOptimize keeps the compiler from dropping the unused result.
void BM_PackUserData2(benchmark::State& state)
{
    const auto record = bench::FilledUserData();
    for (auto _ : state)
        benchmark::DoNotOptimize(MessagePackSerializer::Pack(record));
}
BENCHMARK(BM_PackUserData2);

// The counterpart of the benchmark above, on an equal record. A new buffer for each pass keeps the
// bytes from piling up, and puts its allocation and growth inside the timing.
void BM_PackUserData2MsgpackCxx(benchmark::State& state)
{
    const auto record = bench::FilledUserData();
    for (auto _ : state) {
        msgpack::sbuffer buffer;
        bench::MsgpackCxxPacker::Pack(buffer, *record);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_PackUserData2MsgpackCxx);

// The two halves of a load, to see where its time goes.
void BM_DecipherUserData2(benchmark::State& state)
{
    // SaveHook returns a callable, which is applied here to the packed bytes. This runs once,
    // untimed; the loop obtains a load hook on each pass, so that small cost is counted.
    const auto cipher = FileDaoBaseConst::SaveHook()(MessagePackSerializer::Pack(bench::FilledUserData()));
    for (auto _ : state)
        benchmark::DoNotOptimize(FileDaoBaseConst::LoadHook()(cipher));
}
BENCHMARK(BM_DecipherUserData2)->Unit(benchmark::kMicrosecond);

// Starts from packed bytes that were never enciphered, so the time is for rebuilding the record
// alone.
void BM_UnpackUserData2(benchmark::State& state)
{
    const auto bytes = MessagePackSerializer::Pack(bench::FilledUserData());
    for (auto _ : state)
        benchmark::DoNotOptimize(MessagePackSerializer::Unpack<std::shared_ptr<UserData2>>(bytes));
}
BENCHMARK(BM_UnpackUserData2)->Unit(benchmark::kMicrosecond);

// Takes a function that makes the record, and calls it once before timing. Each pass saves to the
// same path, so after the first one the file is being replaced rather than created.
template <class Make>
void SaveBench(benchmark::State& state, Make make, const std::string& name)
{
    TempDataFolder folder;
    const auto record = make();
    for (auto _ : state)
        folder.storage.Save("V120A/" + name, record, FileDaoBaseConst::SaveHook());
}

// Record can't be deduced from the arguments, so it comes first and callers spell it out,
// including the shared_ptr; Make is deduced. The file is saved once before the loop, which then
// loads it repeatedly. The type must suit what make returned.
template <class Record, class Make>
void LoadBench(benchmark::State& state, Make make, const std::string& name)
{
    TempDataFolder folder;
    folder.storage.Save("V120A/" + name, make(), FileDaoBaseConst::SaveHook());
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.storage.LoadInObject<Record>("V120A/" + name, FileDaoBaseConst::LoadHook()));
}

void BM_SaveUserData2(benchmark::State& state) { SaveBench(state, bench::FilledUserData, "UserDatas2.dat"); }
BENCHMARK(BM_SaveUserData2)->Unit(benchmark::kMicrosecond);

void BM_LoadUserData2(benchmark::State& state)
{
    LoadBench<std::shared_ptr<UserData2>>(state, bench::FilledUserData, "UserDatas2.dat");
}
BENCHMARK(BM_LoadUserData2)->Unit(benchmark::kMicrosecond);

// Five rows of objects in a list, where the player record is a single object with many fields.
void BM_SaveRanking(benchmark::State& state) { SaveBench(state, bench::FullRanking, "UserTotalQuestionResults.dat"); }
BENCHMARK(BM_SaveRanking)->Unit(benchmark::kMicrosecond);

void BM_LoadRanking(benchmark::State& state)
{
    LoadBench<std::shared_ptr<bench::Ranking>>(state, bench::FullRanking, "UserTotalQuestionResults.dat");
}
BENCHMARK(BM_LoadRanking)->Unit(benchmark::kMicrosecond);

} // namespace
