/*
 * Brings up the managers and services in a fixed order and then hands over to the title scene.
 * Awake creates the UserDataManager that Start later fetches through Instance, and Start sets up
 * input, logging and ads. The title is requested last, after the other setup calls have been made.
 */
#include "Controllers/Boot/BootSceneController.h"

#include "Ads/MobileAds.h"
#include "Ads/UiAdPresenter.h"
#include "Framework/Storage/File/FileStorageManager.h"
#include "Input/Input.h"
#include "Log/Debug.h"
#include "Managers/GameManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "QbUtility.h"

#include <string>

namespace game {

void BootSceneController::Awake()
{
    UserDataManager::CreateInstance();
    if (convertDescription)
        convertDescription->SetActive(false);
    AndroidNativePluginLogInitial();
}

void BootSceneController::AndroidNativePluginLogInitial()
{
    androidUtilityManager = true;
    platform::QbUtility::settingNativePluginsLogEnabled(false);
}

void BootSceneController::Start()
{
    engine::Input::SetMultiTouchEnabled(false);
    engine::Debug::SetLoggerEnabled(false);
    GameManager::CreateInstance();
    // The completion callback is empty: boot goes on without waiting for the ad service to report
    // back.
    platform::MobileAds::Initialize([] {});
    platform::UiAdPresenter::Install();
    FileStorageManager& files = FileStorageManager::Instance();
    // The directory check is an argument, so it runs even with the logger switched off above.
    engine::Debug::Log("[BootSceneController] previous save data directory exists: " +
        std::string(files.CheckPreviousSaveDataDirectoryExists() ? "true" : "false"));
    engine::Debug::Log("[BootSceneController] V120 save data directory exists: " +
        std::string(files.CheckV120SaveDataDirectoryExists() ? "true" : "false"));
    UserDataManager::Instance().SetIsBootScene(false);
    GameManager::CreateInstance();
    using Transitions = SceneTransitionManager;
    Transitions::Instance().LoadAsync(Transitions::Scenes::Type::Title, Transitions::LoadType::Type::Simple,
        FadeOutSeconds, FadeInSeconds, Transitions::FadeColorType::Type::White);
}

} // namespace game
