/*
 * Decides how a chosen sub-game opens: straight on its scene, or through a prompt when a suspended
 * play is found. The first Start looks the type up in the table and hands a copy of the entry to
 * the second, which checks the scene and picks the path; StartFresh and Resume then store what the
 * next scene needs and end in SlideTo. The moment for writing the selected type differs from game
 * to game, so selectedTypeWrite is tested at several points along the way.
 */
#include "Controllers/KanjiSubGame/KanjiGameStarter.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/GameLog.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/Storage/Keys.h"
#include "Scene/SceneManager.h"
#include "Utility/AnalyticsUtility.h"

namespace game {
namespace {
using Write = KanjiGameStartEntry::SelectedTypeWrite;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }

bool NotInThisBuild(Enums::KanjiGameType type)
{
    GameLog::Log(u"[KanjiGameStarter] game not in this build: {0}", static_cast<int>(type));
    return false;
}
} // namespace

bool KanjiGameStarter::IsResumeScene(const KanjiGameStartEntry& entry, Scene sceneType)
{
    return sceneType == entry.scene || sceneType == Scene::KanjiGameResult;
}

bool KanjiGameStarter::Start(CustomBehaviour& owner, Type type)
{
    const KanjiGameStartEntry* found = KanjiGameStartTable::Find(type);
    if (!found)
        return NotInThisBuild(type);
    return Start(owner, type, KanjiGameStartEntry(*found));
}

bool KanjiGameStarter::Start(CustomBehaviour& owner, Type type, const KanjiGameStartEntry& entry)
{
    if (!engine::SceneManager::IsRegistered(SceneTransitionManager::Scenes::Name(entry.scene)))
        return NotInThisBuild(type);
    // A practice menu slides in at once: no selected type is written and no suspend file is read
    // here. That happens when the menu calls this overload with an entry for its game.
    if (entry.IsPracticeMenu()) {
        SlideTo(entry.scene);
        return true;
    }
    // Written before the suspend file is read, so the type is in memory even while the prompt is
    // still open.
    if (entry.selectedTypeWrite == Write::AtClick)
        SaveSelectedType(type);
    std::optional<KanjiGameStartEntry::Suspended> suspended = entry.loadSuspended();
    if (!suspended) {
        StartFresh(entry, type);
        AnalyticsUtility::ReportGameStart(static_cast<int>(entry.scene), -1, -1, -1);
        return true;
    }
    OpenResumePrompt(owner, entry, type, std::move(*suspended));
    return true;
}

void KanjiGameStarter::OpenResumePrompt(
    CustomBehaviour& owner, const KanjiGameStartEntry& entry, Type type, KanjiGameStartEntry::Suspended suspended)
{
    ConfirmPopupWindow* popup = OverlayUIManager::Instance().F().Popup().OpenConfirm(ResumeTitle, ResumeMessage);
    if (!popup)
        return;
    owner.questionEndConfirmPopup = popup;
    popup->OnCloseEvent.Add(owner, [remove = entry.deleteSuspended] {
        if (remove)
            remove();
    });
    // The handlers run after Start has returned, so they hold copies of the entry and the
    // suspended data; references to the parameters would dangle.
    popup->OnCancelEvent.Add(owner, [entry, type] { StartFresh(entry, type); });
    popup->OnOkEvent.Add(owner, [entry, type, suspended] { Resume(entry, type, suspended); });
}

void KanjiGameStarter::StartFresh(const KanjiGameStartEntry& entry, Type type)
{
    if (entry.start)
        entry.start();
    // Has to follow entry.start(): this value asks for the type to be written after the play
    // state.
    if (entry.selectedTypeWrite == Write::AfterPlayStateStored)
        SaveSelectedType(type);
    SlideTo(entry.scene);
}

void KanjiGameStarter::Resume(const KanjiGameStartEntry& entry, Type type, const KanjiGameStartEntry::Suspended& suspended)
{
    const Scene scene = suspended.sceneType;
    // Checked before anything is stored, so a refused scene does not set IS_RESUME and goes the
    // same way as Cancel.
    if (!IsResumeScene(entry, scene) || !engine::SceneManager::IsRegistered(SceneTransitionManager::Scenes::Name(scene))) {
        GameLog::Log(u"[KanjiGameStarter] suspend file {0} names scene {1}, not the game's {2} nor the result: fresh start",
            engine::ToUtf16(entry.suspendFileKey), static_cast<int>(scene), static_cast<int>(entry.scene));
        StartFresh(entry, type);
        return;
    }
    if (entry.selectedTypeWrite == Write::OnResultResume && scene == Scene::KanjiGameResult)
        SaveSelectedType(type);
    Memory().Save(Keys::Common::IS_RESUME, true);
    if (suspended.resume)
        suspended.resume(scene);
    if (entry.selectedTypeWrite == Write::AfterPlayStateStored)
        SaveSelectedType(type);
    SlideTo(scene);
}

void KanjiGameStarter::SaveSelectedType(Type type) { Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, type); }

void KanjiGameStarter::SlideTo(Scene scene)
{
    SceneTransitionManager::Instance().LoadAsyncAdditive(scene, SceneTransitionManager::TransitionType::Type::Right);
}

} // namespace game
