// Loading a filled data folder: all 83 save files read, deciphered and unpacked, as the screens of
// one session come to need them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Data/File/FileDaoBaseConst.h"
#include "DataFolder.h"
#include "Entities/User/UserAchievement2.h"
#include "Framework/Storage/File/FileStorageManager.h"
#include "Headless/HeadlessEngine.h"
#include "Log/Debug.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Models/DictationQuestion/UserReviewReadQuestion.h"
#include "PlayStateSample.h"
#include "SaveFileNames.h"
#include "SaveFileSamples.h"
#include "Scene/SceneManager.h"

namespace {

using namespace game;
using Loader = std::function<void(FileStorageManager&)>;

// Writes the value at once and returns a closure that later loads the same path. The caller names
// Record, since it appears in no parameter; Value is deduced. The path is captured by copy because
// the closure outlives this call, while the storage to read from is passed in at load time.
template <class Record, class Value>
Loader Fill(FileStorageManager& storage, const std::string& name, const Value& value)
{
    const std::string path = "V120A/" + name;
    storage.Save(path, value, FileDaoBaseConst::SaveHook());
    return [path](FileStorageManager& from) {
        auto loaded = from.LoadInObject<std::shared_ptr<Record>>(path, FileDaoBaseConst::LoadHook());
        // An undefined or null result stops the run, so a failed load can't pass for a fast one.
        if (!loaded.IsDefined() || !loaded.Get())
            throw std::runtime_error("not loaded: " + path);
        benchmark::DoNotOptimize(loaded);
    };
}

// Thirty rows whose second argument cycles through 0 to 10 and whose third climbs in sevens from 0
// to 203; row 12 gets 1 and 84.
std::shared_ptr<UserReviewReadQuestion> FilledReview()
{
    auto review = std::make_shared<UserReviewReadQuestion>();
    for (int i = 0; i < 30; ++i)
        review->ReviewDatas().Add(std::make_shared<UserReviewDictationQuestion::ReviewData>(
            Enums::DictationQuestionMode::Read, i % 11, i * 7));
    return review;
}

// Thirty entries with the ids 0 to 29, which share one date and time.
std::shared_ptr<UserAchievement2> FilledAchievements()
{
    auto record = std::make_shared<UserAchievement2>();
    for (int i = 0; i < 30; ++i)
        record->attainDataList.Add(std::make_shared<UserAchievement2::AttainData2>(i, DateTime(2026, 5, 1, 9, 30)));
    return record;
}

// Saves each file in turn and collects one loader per file, in the order written. The record type
// given to Fill must suit the value saved, because the loader unpacks the file as that type.
std::vector<Loader> FillFolder(FileStorageManager& storage)
{
    std::vector<Loader> loaders;
    loaders.push_back(Fill<UserData2>(storage, "UserDatas2.dat", bench::FilledUserData()));
    loaders.push_back(Fill<UserAchievement2>(storage, "UserAchievements2.dat", FilledAchievements()));
    loaders.push_back(Fill<UserDictationQuestionStatus>(
        storage, "UserDictationQuestionStatuses.dat", std::make_shared<UserDictationQuestionStatus>()));
    // The three review files share one record type here, so all are written and read back as
    // UserReviewReadQuestion.
    for (const char* name :
        {"UserReviewReadQuestions.dat", "UserReviewWriteQuestions.dat", "UserReviewDictationQuestions.dat"})
        loaders.push_back(Fill<UserReviewReadQuestion>(storage, name, FilledReview()));
    for (const std::string& name : bench::RankingFiles)
        loaders.push_back(Fill<bench::Ranking>(storage, name, bench::FullRanking()));
    for (const std::string& name : bench::StandInFiles)
        loaders.push_back(Fill<bench::PlayStateSample>(storage, name, bench::PlayStateSample::Filled()));
    return loaders;
}

// One iteration loads the whole folder, so the reported time is for all the files together, not
// for one. Filling the folder happens before the timed loop.
void BM_LoadAll83Files(benchmark::State& state)
{
    engine::Debug::SetLoggerEnabled(false);
    const auto root = std::filesystem::temp_directory_path() / ("quorrin-bench83-" + std::to_string(::getpid()));
    // Set before the engine boots and the storage is used, so that the files go to this temporary
    // folder; the process id in its name keeps concurrent runs apart.
    platform::DataFolder::SetOverride(root);
    {
        engine::HeadlessEngine headless;
        // An empty scene, registered under the name that Boot is given next.
        engine::SceneManager::RegisterScene("Bench", [](engine::Scene) {});
        headless.Boot("Bench");
        FileStorageManager& storage = FileStorageManager::Instance();
        const std::vector<Loader> loaders = FillFolder(storage);
        // Reports how many files were really filled, which can be checked against the number in
        // the benchmark's name.
        state.counters["files"] = static_cast<double>(loaders.size());
        for (auto _ : state)
            for (const Loader& load : loaders)
                load(storage);
    }
    // The inner scope has ended by now, so the engine is gone before the override is cleared and
    // the folder deleted.
    platform::DataFolder::ClearOverride();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadAll83Files)->Unit(benchmark::kMillisecond);

} // namespace
