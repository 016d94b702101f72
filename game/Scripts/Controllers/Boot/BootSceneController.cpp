#include "Controllers/Boot/BootSceneController.h"

#include "Ads/MobileAds.h"
#include "Input/Input.h"
#include "Log/Debug.h"
#include "Managers/GameManager.h"
#include "Managers/SceneTransitionManager.h"
#include "QbUtility.h"

namespace game {

void BootSceneController::Awake()
{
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
    platform::MobileAds::Initialize([] {});
    GameManager::CreateInstance();
    using Transitions = SceneTransitionManager;
    Transitions::Instance().LoadAsync(Transitions::Scenes::Type::Title, Transitions::LoadType::Type::Simple,
                                       FadeOutSeconds, FadeInSeconds, Transitions::FadeColorType::Type::White);
}

} // namespace game
