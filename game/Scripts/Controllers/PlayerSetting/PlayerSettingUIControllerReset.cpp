// The three resets of the settings screen.
#include "Controllers/PlayerSetting/PlayerSettingUIController.h"

#include "Data/File/KanjiSubGame/AntonymQuestionConditions.h"
#include "Data/File/KanjiSubGame/AntonymQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/AroundJapanQuestionConditions.h"
#include "Data/File/KanjiSubGame/AroundJapanQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/BushuChoiceQuestionConditions.h"
#include "Data/File/KanjiSubGame/BushuChoiceQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/BushuKanjiWriteQuestionConditions.h"
#include "Data/File/KanjiSubGame/BushuKanjiWriteQuestionRetryData.h"
#include "Data/File/KanjiSubGame/CrossKanjiQuestionConditions.h"
#include "Data/File/KanjiSubGame/CrossKanjiQuestionRetryData.h"
#include "Data/File/KanjiSubGame/DifficultReadKanjiChoiceQuestionConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadKanjiChoiceQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadKanjiQuestionConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadKanjiQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadStationChoiceQuestionConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadStationChoiceQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadStationQuestionConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadStationQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/FamilyCrestQuestionConditions.h"
#include "Data/File/KanjiSubGame/FamilyCrestQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/FourCharacterIdiomKanjiQuestionConditions.h"
#include "Data/File/KanjiSubGame/FourCharacterIdiomMeanQuestionConditions.h"
#include "Data/File/KanjiSubGame/FourCharacterIdiomMeanQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/FourCharacterIdiomWriteQuestionConditions.h"
#include "Data/File/KanjiSubGame/FourIdiomKanjiQuestionRetryData.h"
#include "Data/File/KanjiSubGame/FourIdiomWriteQuestionRetryData.h"
#include "Data/File/KanjiSubGame/GeneralWriteQuestionConditions.h"
#include "Data/File/KanjiSubGame/GeneralWriteQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/MaxStrokeNumQuestionConditions.h"
#include "Data/File/KanjiSubGame/MaxStrokeNumQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/MismatchKanjiQuestionConditions.h"
#include "Data/File/KanjiSubGame/MismatchKanjiQuestionRetryData.h"
#include "Data/File/KanjiSubGame/PersonChoicePrimeMinisterQuestionConditions.h"
#include "Data/File/KanjiSubGame/PersonChoicePrimeMinisterQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/PersonChoiceShogunQuestionConditions.h"
#include "Data/File/KanjiSubGame/PersonChoiceShogunQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/PersonChoiceYokodunaQuestionConditions.h"
#include "Data/File/KanjiSubGame/PersonChoiceYokodunaQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/ThreeCharacterIdiomWriteQuestionConditions.h"
#include "Data/File/KanjiSubGame/ThreeIdiomWriteQuestionRetryData.h"
#include "Data/File/KanjiSubGame/VarietyKanjiChoiceQuestionConditions.h"
#include "Data/File/KanjiSubGame/VarietyKanjiChoiceQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/VarietyKanjiQuestionConditions.h"
#include "Data/File/KanjiSubGame/VarietyKanjiQuestionContinueConditions.h"
#include "Data/File/User/KanjiGameTotalRecords.h"
#include "Data/File/User/UserAchievements.h"
#include "Data/File/User/UserAchievements2.h"
#include "Data/File/User/UserDatas.h"
#include "Data/File/User/UserFourCharacterIdiomResults.h"
#include "AtomicFile.h"
#include "DataFolder.h"
#include "Data/PreferenceData.h"
#include "Framework/Storage/File/FileStorageManager.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Component/SceneComponentManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/SceneMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "Text/Utf.h"

namespace game {

namespace {
using Scenes = SceneTransitionManager::Scenes;

// Used for both fade times in FadeTo.
constexpr float FadeSeconds = 0.3f;

// The result is dereferenced unchecked, so Service must be one that the application component
// manager can supply.
template <class Service>
Service& Get()
{
    return *ApplicationComponentManager::Instance().Get<Service>();
}

// Deletes the file of a data-access class by its name, as a transaction service does (the file and
// its cache entry), without the record class, which a play state defines with its game.
template <class Dao>
void DeleteSaveFile()
{
    // FileNameText is the only thing read from Dao. The name serves three purposes below: the
    // path, the lock and, converted to UTF-16, the cache key.
    const std::string name = Dao::FileNameText;
    const std::string path = FileDaoBaseConst::DefaultRootDirectoryV120A + "/" + name;
    // Held to the end of the function, so the cache entry, the file and its recorded state change
    // together for everyone who takes the lock of this name.
    std::lock_guard guard(FileDaoBaseConst::LockFor(name));
    // Without this, a later load in the same scene could still find the deleted record in memory.
    SceneMemoryStorageManager::Instance().Delete(Keys::Dao::Named(engine::ToUtf16(name)));
    FileStorageManager::Instance().Delete(path);
    // The stamp is taken after the deletion, so it describes the path as it is now. Taken earlier,
    // it would belong to the file just removed. Unknown drops whatever was recorded about the old
    // file.
    FileDaoBaseConst::SetFileState(name, FileDaoBaseConst::FileState::Unknown, FileStorageManager::Instance().Stamp(path));
}

// The fold deletes from left to right, and each call releases its lock before the next one takes
// its own, so two file locks are never held together here.
template <class... Daos>
void DeleteSaveFiles()
{
    (DeleteSaveFile<Daos>(), ...);
}

// The records of the previous formats and every unreadable file kept aside, preferences included.
void DeleteLeftovers()
{
    // These are separate from the live data, which DeleteAllData clears through its owners:
    // UserAchievements2, for instance, is deleted there and UserAchievements here.
    DeleteSaveFiles<UserDatas, UserAchievements, KanjiGameTotalRecords, UserFourCharacterIdiomResults>();
    // Works on the data folder as a whole instead of a list of names, so it needs no change when a
    // save file is added.
    platform::AtomicFile::RemoveKeptAside(platform::DataFolder::Path());
}

// The part shared by the full reset and the score reset. Anything added here is therefore also
// lost when the player resets only the scores.
void DeleteScores()
{
    Get<ReadWriteQuestionService>().DeleteAllData();
    Get<KanjiGamePlayRecordService>().DeleteAllData();
}

// Both resets that end here replace the scene with a plain fade through black, not the sideways
// slide used by the screen's return and name entry buttons.
void FadeTo(Scenes::Type scene)
{
    SceneTransitionManager::Instance().LoadAsync(scene, SceneTransitionManager::LoadType::Type::Simple, FadeSeconds,
        FadeSeconds, SceneTransitionManager::FadeColorType::Type::Black);
}
} // namespace

// The suspend file and the continue or retry file of every game, and the suspend file of the test.
void PlayerSettingUIController::DeleteSuspendedPlays()
{
    // Each game gives a pair, its suspend file and its continue file. A new game has to be added
    // to one of these lists, otherwise its unfinished play outlives a full reset.
    DeleteSaveFiles<AntonymQuestionConditions, AntonymQuestionContinueConditions,
        AroundJapanQuestionConditions, AroundJapanQuestionContinueConditions,
        BushuChoiceQuestionConditions, BushuChoiceQuestionContinueConditions,
        FamilyCrestQuestionConditions, FamilyCrestQuestionContinueConditions,
        FourCharacterIdiomMeanQuestionConditions, FourCharacterIdiomMeanQuestionContinueConditions,
        MaxStrokeNumQuestionConditions, MaxStrokeNumQuestionContinueConditions,
        GeneralWriteQuestionConditions, GeneralWriteQuestionContinueConditions,
        DifficultReadStationQuestionConditions, DifficultReadStationQuestionContinueConditions,
        DifficultReadKanjiQuestionConditions, DifficultReadKanjiQuestionContinueConditions,
        VarietyKanjiQuestionConditions, VarietyKanjiQuestionContinueConditions,
        DifficultReadStationChoiceQuestionConditions, DifficultReadStationChoiceQuestionContinueConditions,
        DifficultReadKanjiChoiceQuestionConditions, DifficultReadKanjiChoiceQuestionContinueConditions,
        VarietyKanjiChoiceQuestionConditions, VarietyKanjiChoiceQuestionContinueConditions,
        PersonChoicePrimeMinisterQuestionConditions, PersonChoicePrimeMinisterQuestionContinueConditions,
        PersonChoiceYokodunaQuestionConditions, PersonChoiceYokodunaQuestionContinueConditions,
        PersonChoiceShogunQuestionConditions, PersonChoiceShogunQuestionContinueConditions>();
    // The games in this list pair their suspend file with a retry file instead of a continue file.
    DeleteSaveFiles<CrossKanjiQuestionConditions, CrossKanjiQuestionRetryData,
        MismatchKanjiQuestionConditions, MismatchKanjiQuestionRetryData,
        FourCharacterIdiomKanjiQuestionConditions, FourIdiomKanjiQuestionRetryData,
        FourCharacterIdiomWriteQuestionConditions, FourIdiomWriteQuestionRetryData,
        ThreeCharacterIdiomWriteQuestionConditions, ThreeIdiomWriteQuestionRetryData,
        BushuKanjiWriteQuestionConditions, BushuKanjiWriteQuestionRetryData>();
    // The test's suspended play is removed through its own service, not by file name.
    Get<DictationQuestionTransactionService>().DeleteCondition();
}

void PlayerSettingUIController::DeleteAllData()
{
    // The order matters at the end: the fade comes last, so the title starts after the deletions
    // have been made. UserAchievements2 comes from the scene's component manager, so it has to be
    // fetched while this scene is still up.
    DeleteScores();
    SceneComponentManager::Instance().Get<UserAchievements2>()->Delete();
    UserDataManager::Instance().Delete();
    // Cleared before the scene changes because OnDestroy saves the preferences once more when this
    // screen goes. That save then writes the emptied store and not the old settings.
    PreferenceData::DeleteAll();
    DeleteSuspendedPlays();
    DeleteLeftovers();
    FadeTo(Scenes::Type::Title);
}

void PlayerSettingUIController::DeleteScoreData()
{
    // Preferences, UserAchievements2 and the suspended plays are not touched here, and no scene is
    // loaded, so the player stays on the settings screen.
    DeleteScores();
    // Only the name is cleared in the user data, where the full reset calls Delete on all of it.
    UserDataManager::Instance().ClearUserName();
}

void PlayerSettingUIController::InitializeSetting()
{
    PreferenceData::DeleteAll();
    // Loading this same scene again builds new controls, whose Start reads the values left after
    // the reset. Without it the toggles and the dropdown would go on showing the old settings.
    FadeTo(Scenes::Type::PlayerSetting);
}

} // namespace game
