/*
 * Starts the core managers, reacts to scene loads and ends the managers again in Terminate.
 * Start-up creates them one after another, then the overlay through Initialize, then the first
 * scene marker; later markers come from OnSceneLoaded. A marker calls back into OnEnterScene and
 * OnExitScene, which create the scene's memory storage and close its popups. The remaining methods
 * load the font's character lists on demand for text filtering, and run two routines: the asset
 * release and the timed input block.
 */
#include "Managers/GameManager.h"

#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/ImageFadeController.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Framework/Storage/File/FileStorageManager.h"
#include "Log/Debug.h"
#include "Managers/AndroidBackKeyManager.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Component/SceneComponentManager.h"
#include "Managers/GameManagerSceneMaker.h"
#include "Managers/GlobalErrorHandleManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/Storage/Memory/SceneMemoryStorageManager.h"
#include "Resources/Resources.h"
#include "Routines/Wait.h"
#include "Scene/SceneManager.h"
#include "Text/Utf.h"
#include "Utility/StringUtility.h"

namespace game {

void GameManager::OnApplicationAwake()
{
    engine::Debug::Log("[GameManager] OnApplicationAwake");
    GlobalErrorHandleManager::CreateInstance();
    GameManager::CreateInstance();
    FileStorageManager::CreateInstance();
    ApplicationMemoryStorageManager::CreateInstance();
    ApplicationComponentManager::CreateInstance();
    AndroidBackKeyManager::CreateInstance();
    GameManager::Instance().Initialize();
    // The marker's entry call goes through GameManager::LastInstance and is skipped when that is
    // null, so GameManager has to exist by now.
    GameManagerSceneMaker::CreateInstance();
}

void GameManager::Awake()
{
    engine::SceneManager::sceneLoaded().Add(
        *this, [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void GameManager::Start() { StartRoutine(ReleaseLoop()); }

void GameManager::Initialize()
{
    engine::Debug::Log("[GameManager] Initialize");
    OverlayUIManager::CreateInstance();
}

void GameManager::OnSceneLoaded(const engine::Scene&, engine::LoadSceneMode)
{
    // Created ahead of the marker, whose Awake runs OnEnterScene, so the registry is there for the
    // scene entry.
    SceneComponentManager::CreateInstance();
    GameManagerSceneMaker::CreateInstance();
}

void GameManager::OnEnterScene() { SceneMemoryStorageManager::CreateInstance(); }

void GameManager::OnExitScene()
{
    // A scene can end when the overlay is already gone, so both the manager and its part holder
    // are tested before F() dereferences it.
    OverlayUIManager* overlay = OverlayUIManager::LastInstance();
    if (overlay && overlay->FOrNull())
        overlay->F().Popup().CloseAll();
}

void GameManager::LoadFontAllKanji()
{
    const auto asset = engine::Resources::Load<engine::TextAsset>("Add_kanji");
    // Leaves both lists as they were. While the kanji list is empty, each filter call tries the
    // load again; a missing kana list alone is not retried, because only the kanji list is tested.
    if (!asset) {
        engine::Debug::LogError("[GameManager] the kanji list Add_kanji is missing");
        return;
    }
    fontAllKanji = engine::ToUtf16(asset->text());
    const auto kana = engine::Resources::Load<engine::TextAsset>("Font_kana");
    if (kana)
        fontAllKana = engine::ToUtf16(kana->text());
    else
        engine::Debug::LogError("[GameManager] the kana list Font_kana is missing");
}

std::u16string GameManager::FilterString(const std::u16string& str)
{
    if (fontAllKanji.empty())
        LoadFontAllKanji();
    return StringUtility::FilterString(str, fontAllKanji + fontAllKana, true);
}

std::u16string GameManager::ConvertSurrogateAndFilter(const std::u16string& str, const std::u16string& filterAddStr)
{
    if (fontAllKanji.empty())
        LoadFontAllKanji();
    // The kana list is not included here, unlike in FilterString: a caller that wants kana kept
    // passes them in filterAddStr.
    return StringUtility::ConvertSurrogate(str, fontAllKanji + filterAddStr);
}

void GameManager::BlockAlphaWait(float second)
{
    // A new call replaces the running wait, whose routine then never reaches UnblockAlpha and
    // cannot end the new block early. Two calls of 1 s made 0.4 s apart block until 1.4 s, not 1.0
    // s.
    if (blockRoutine.IsRunning())
        StopRoutine(blockRoutine);
    blockRoutine = StartRoutine(BlockRoutine(second));
}

engine::Routine GameManager::BlockRoutine(float second)
{
    ImageFadeController& fade = OverlayUIManager::Instance().F().Fade();
    fade.BlockAlpha();
    // Real time, so the block also ends while game time is stopped.
    co_await engine::Wait::RealSeconds(second);
    // Fetched again instead of reusing fade, since the overlay's part holder may have been
    // replaced during the wait. Both uses need a built overlay, as F() does not check for null.
    OverlayUIManager::Instance().F().Fade().UnblockAlpha();
}

engine::Routine GameManager::ReleaseLoop()
{
    while (true) {
        // Releases before waiting, so the first one comes at once: at 0, 10 and 20 s, making the
        // count 3 at 25 s of game time.
        engine::Resources::UnloadUnusedAssets();
        ++releases;
        co_await engine::Wait::Seconds(AssetReleaseSeconds);
    }
}

void GameManager::Terminate()
{
    // LastInstance is null for a manager that is not there, and that manager is skipped. The base
    // call for this object comes last, after the others have ended.
    if (auto* manager = FileStorageManager::LastInstance())
        manager->Terminate();
    if (auto* manager = ApplicationMemoryStorageManager::LastInstance())
        manager->Terminate();
    if (auto* manager = ApplicationComponentManager::LastInstance())
        manager->Terminate();
    if (auto* manager = OverlayUIManager::LastInstance())
        manager->Terminate();
    if (auto* manager = SceneTransitionManager::LastInstance())
        manager->Terminate();
    if (auto* manager = AndroidBackKeyManager::LastInstance())
        manager->Terminate();
    ApplicationCustomBehaviour<GameManager>::Terminate();
}

} // namespace game
