/*
 * Turns each requested screen change into one coroutine that advances frame by frame after the
 * caller has returned. The entry points stop the routine still running, tidy up after a cut-off
 * slide and note the active scene before they start a new one. Routine and arriving screen
 * cooperate through shared fields: the screen registers its state object and may raise
 * addedLoading, which the routine polls until it is lowered again. A routine that runs to its end
 * passes through Finish, which clears inTransition and calls the stored fade-in callback.
 */
#include "Managers/SceneTransitionManager.h"

#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/Overlay/ImageFadeController.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Log/Debug.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SuspendHandOver.h"
#include "Resources/Resources.h"
#include "Routines/Wait.h"
#include "Scene/SceneManager.h"
#include "Utility/AnalyticsUtility.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace game {
namespace {
using Type = SceneTransitionManager::Scenes::Type;

struct SceneName {
    Type type;
    std::string_view name;
};

// The one link between enum values and engine scene names, scanned in both directions. A new scene
// needs an entry here as well as an enumerator: without it Name throws and GetActiveScene reports
// None while that scene is active.
constexpr std::array sceneNames {
    SceneName {Type::Boot, "Boot"},
    SceneName {Type::Title, "Title"},
    SceneName {Type::PlayerSetting, "PlayerSetting"},
    SceneName {Type::DictationQuestionMenu, "DictationQuestionMenu"},
    SceneName {Type::WriteQuestion, "WriteQuestion"},
    SceneName {Type::WriteQuestionResult, "WriteQuestionResult"},
    SceneName {Type::RememberQuestion, "RememberQuestion"},
    SceneName {Type::DictationReviewQuestionMenu, "DictationReviewQuestionMenu"},
    SceneName {Type::DictationReviewQuestionList, "DictationReviewQuestionList"},
    SceneName {Type::Help, "Help"},
    SceneName {Type::Chronology, "Chronology"},
    SceneName {Type::NameEntry, "NameEntry"},
    SceneName {Type::ScoreRanking, "ScoreRanking"},
    SceneName {Type::KanjiGameTopMenu, "KanjiGameTopMenu"},
    SceneName {Type::KanjiGameResult, "KanjiGameResult"},
    SceneName {Type::KanjiGameRanking, "KanjiGameRanking"},
    SceneName {Type::CrossKanjiQuestion, "CrossKanjiQuestion"},
    SceneName {Type::MismatchKanjiQuestion, "MismatchKanjiQuestion"},
    SceneName {Type::DifficultReadQuestion, "DifficultReadQuestion"},
    SceneName {Type::FourCharacterIdiomKanjiQuestion, "FourCharacterIdiomKanjiQuestion"},
    SceneName {Type::FourCharacterIdiomMeanQuestion, "FourCharacterIdiomMeanQuestion"},
    SceneName {Type::DifficultReadChoiceQuestion, "DifficultReadChoiceQuestion"},
    SceneName {Type::PersonChoiceQuestion, "PersonChoiceQuestion"},
    SceneName {Type::MaxStrokeNumQuestion, "MaxStrokeNumQuestion"},
    SceneName {Type::AntonymQuestion, "AntonymQuestion"},
    SceneName {Type::GeneralWriteQuestion, "GeneralWriteQuestion"},
    SceneName {Type::FamilyCrestQuestion, "FamilyCrestQuestion"},
    SceneName {Type::AroundJapanMenu, "AroundJapanMenu"},
    SceneName {Type::AroundJapanQuestion, "AroundJapanQuestion"},
    SceneName {Type::FourCharacterIdiomWriteMenu, "FourCharacterIdiomWriteMenu"},
    SceneName {Type::FourCharacterIdiomWriteQuestion, "FourCharacterIdiomWriteQuestion"},
    SceneName {Type::ThreeCharacterIdiomWriteMenu, "ThreeCharacterIdiomWriteMenu"},
    SceneName {Type::ThreeCharacterIdiomWriteQuestion, "ThreeCharacterIdiomWriteQuestion"},
    SceneName {Type::BushuNameWriteQuestion, "BushuNameWriteQuestion"},
    SceneName {Type::BushuChoiceQuestion, "BushuChoiceQuestion"},
    SceneName {Type::DebugQuestionTopMenu, "DebugQuestionTopMenu"},
    SceneName {Type::DebugQuestionView, "DebugQuestionView"},
    SceneName {Type::ListTest, "ListTest"},
};

// Folds only the ASCII letters A to Z, independent of locale. Texts of different length are
// unequal, so "title" matches "Title" but "Titles" does not.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

engine::Color FadeColor(SceneTransitionManager::FadeColorType::Type color)
{
    return color == SceneTransitionManager::FadeColorType::Type::White ? engine::Color::white()
                                                                       : engine::Color::black();
}

void Log(const std::string& message) { engine::Debug::Log(message); }

// The arriving screen has loaded (its loading hold is over).
void MarkArrived()
{
    if (SuspendHandOver* handOver = SuspendHandOver::Current())
        handOver->Arrived();
}
} // namespace

std::optional<Type> SceneTransitionManager::Scenes::TryGetType(std::string_view name)
{
    for (const SceneName& entry : sceneNames)
        if (EqualsIgnoringCase(entry.name, name))
            return entry.type;
    return std::nullopt;
}

Type SceneTransitionManager::Scenes::GetType(std::string_view name)
{
    if (auto type = TryGetType(name))
        return *type;
    throw std::invalid_argument("not a scene of the game: " + std::string(name));
}

std::string SceneTransitionManager::Scenes::Name(Type type)
{
    for (const SceneName& entry : sceneNames)
        if (entry.type == type)
            return std::string(entry.name);
    throw std::invalid_argument("not a scene of the game: " + std::to_string(static_cast<int>(type)));
}

// Entry

void SceneTransitionManager::LoadAsyncAdditive(Scenes::Type scene, TransitionType::Type type)
{
    // Must come before the routine is started: it stops the previous routine, which would
    // otherwise run on over the same fields, and sets prevSceneType, which the slide reads to know
    // what to unload.
    BeginEntry();
    loadAsyncRoutine = StartRoutine(SlideRoutine(scene, type));
    AnalyticsUtility::ReportScreenVisit(static_cast<int>(scene));
    SuspendHandOver::Instance().BeginMove(scene);
}

void SceneTransitionManager::LoadAsync(
    Scenes::Type scene, LoadType::Type, float fadeOut, float fadeIn, FadeColorType::Type fadeColorType)
{
    // The durations travel through fields, not routine arguments, so the arriving screen can still
    // change the fade-in. With 0.3 passed here and ApplyEndLoading(1, ...) called during the hold,
    // the screen uncovers in 1 second.
    fadeOutSeconds = fadeOut;
    fadeInSeconds = fadeIn;
    BeginEntry();
    loadAsyncRoutine = StartRoutine(FadeRoutine(scene, fadeColorType));
    AnalyticsUtility::ReportScreenVisit(static_cast<int>(scene));
    SuspendHandOver::Instance().BeginMove(scene);
}

void SceneTransitionManager::BeginEntry()
{
    // A cut-off slide first gets its old scene unloaded, so the new move starts from its new scene.
    const bool cutOff = loadAsyncRoutine.IsRunning();
    // cutOff is read above, before the stop, because a stopped routine no longer counts as
    // running.
    if (loadAsyncRoutine) {
        Log("[SceneTransitionManager] stop before coroutine");
        StopRoutine(loadAsyncRoutine);
    }
    if (cutOff)
        FinishCutOffSlide();
    slideInFlight.reset();
    // Taken from the engine, not from the last request, and only after the clean-up above, which
    // may have changed the active scene.
    prevSceneType = GetActiveScene();
}

// Completes the scene bookkeeping of a stopped slide, which has two cases. If the target has
// loaded, it becomes the active scene and the outgoing one is unloaded; if it is still loading,
// the outgoing scene stays and the target is discarded on arrival. With no slide recorded there is
// nothing to unload, as after a fade, an idle hold or a slide already past its own unload request.
void SceneTransitionManager::FinishCutOffSlide()
{
    if (!slideInFlight)
        return;
    const SlideInFlight slide = *slideInFlight;
    if (slide.targetLoaded && slide.outgoing) {
        // Activating the target first lets BeginEntry record it as the previous scene instead of
        // the one being unloaded.
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(slide.target));
        engine::SceneManager::UnloadSceneAsync(Scenes::Name(*slide.outgoing));
    } else if (!slide.targetLoaded && slide.targetLoad) {
        // The target is still on its way: it goes again as soon as it arrives, before its objects start.
        slide.targetLoad->OnCompleted([target = slide.target](engine::AsyncOperation& load) {
            if (load.succeeded())
                DiscardScene(target);
        });
    }
    Fade().UnblockAlpha();
}

void SceneTransitionManager::DiscardScene(const std::string& name)
{
    Log("[SceneTransitionManager] unload cut-off scene: " + name);
    const engine::Scene scene = engine::SceneManager::GetSceneByName(name);
    // Unloading takes time, so the root objects are switched off first to keep the unwanted scene
    // inactive until it is gone.
    for (engine::GameObject* root : scene.GetRootGameObjects())
        root->SetActive(false);
    engine::SceneManager::UnloadSceneAsync(scene);
}

// Loading hold

void SceneTransitionManager::ApplyBeginLoading(LoadType::Type, float seconds)
{
    onFadeInHandler = nullptr;
    addedLoading = true;
    // A running transition reaches WaitAddedLoading by itself and will see the flag, so seconds
    // matters only when the idle hold has to be started. The arriving screen must call this after
    // BeginTransition, which clears the flag, and before the wait has ended.
    if (inTransition)
        return;
    fadeOutSeconds = seconds;
    loadAsyncRoutine = StartRoutine(IdleHoldRoutine());
}

void SceneTransitionManager::ApplyEndLoading(Callback callback)
{
    ApplyEndLoading(DefaultFadeSeconds, std::move(callback));
}

void SceneTransitionManager::ApplyEndLoading(float seconds, Callback callback)
{
    // Only lowers the flag and stores values; the waiting routine notices on its next poll, and
    // the callback runs later, from Finish. A slide ignores seconds, since it lifts its blocker
    // without a duration.
    addedLoading = false;
    onFadeInHandler = std::move(callback);
    fadeInSeconds = seconds;
}

void SceneTransitionManager::ApplyCurrentSceneState(SceneStateController* state) { currentSceneState = state; }

// Scenes

Option<Type> SceneTransitionManager::GetActiveScene() const
{
    if (auto type = Scenes::TryGetType(engine::SceneManager::GetActiveScene().name()))
        return Some(*type);
    return None<Type>();
}

bool SceneTransitionManager::isActiveScene(Scenes::Type scene) const
{
    const Option<Type> active = GetActiveScene();
    return active.IsDefined() && active.Get() == scene;
}

// The LoadAsync call records the scene being left as the new previous one, so repeated returns
// alternate: after Title to Help, the first return loads Title and the second loads Help. Title
// also serves when no known scene was recorded.
void SceneTransitionManager::ReturnToPrevScene(LoadType::Type type)
{
    const Type target = prevSceneType.IsDefined() ? prevSceneType.Get() : Type::Title;
    LoadAsync(target, type, DefaultFadeSeconds, DefaultFadeSeconds, FadeColorType::Type::Black);
}

// Routines

std::string SceneTransitionManager::BeginTransition(Scenes::Type scene)
{
    // Looked up first, so a type without a table entry throws before any state has changed.
    std::string name = Scenes::Name(scene);
    Log("[SceneTransitionManager] load async scene: " + name);
    onFadeInHandler = nullptr;
    // A hold left over from the previous screen would otherwise keep this transition in
    // WaitAddedLoading.
    addedLoading = false;
    inTransition = true;
    return name;
}

engine::Routine SceneTransitionManager::SlideRoutine(Scenes::Type scene, TransitionType::Type type)
{
    const std::string name = BeginTransition(scene);
    // Saved before the load, because the arriving screen replaces currentSceneState through
    // ApplyCurrentSceneState. It must do so before its hold ends, or both halves of the slide
    // would act on the same object.
    prevSceneState = currentSceneState;
    Fade().BlockAlpha();
    // Recorded before loading starts and updated at each stage, so that FinishCutOffSlide can tell
    // how far a stopped slide got.
    slideInFlight = SlideInFlight {
        prevSceneType.IsDefined() ? std::optional(prevSceneType.Get()) : std::nullopt, name, false, nullptr};

    Log("[SceneTransitionManager] load scene async");
    const auto targetLoad = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    slideInFlight->targetLoad = targetLoad;
    co_await WaitSceneOperation(name, true, targetLoad);
    slideInFlight->targetLoaded = true;
    co_await WaitAddedLoading();
    MarkArrived();

    // For Left, d is 640: the old screen moves to +640 while the new one comes from -640. For
    // Right the signs swap, so the new screen comes from +640.
    const float d = type == TransitionType::Type::Left ? SlideDistance : -SlideDistance;
    if (prevSceneState)
        prevSceneState->MoveTo({d, 0}, SlideSeconds);
    if (currentSceneState)
        currentSceneState->MoveFrom({-d, 0}, SlideSeconds);
    // A screen without a state object counts as finished, so the wait cannot hang on it.
    co_await engine::Wait::Until([this] {
        return (!prevSceneState || prevSceneState->IsMoveComplete()) &&
            (!currentSceneState || currentSceneState->IsMoveComplete());
    });

    if (prevSceneType.IsDefined()) {
        const std::string outgoing = Scenes::Name(prevSceneType.Get());
        // Cleared before the unload is requested; a transition that cuts in during the wait would
        // otherwise unload the same scene a second time.
        slideInFlight.reset();
        co_await WaitSceneOperation(outgoing, false, engine::SceneManager::UnloadSceneAsync(outgoing));
        engine::Resources::UnloadUnusedAssets();
    }
    slideInFlight.reset();
    Fade().FadeIn();
    prevSceneState = nullptr;
    Finish();
}

engine::Routine SceneTransitionManager::FadeRoutine(Scenes::Type scene, FadeColorType::Type color)
{
    const std::string name = BeginTransition(scene);
    Log("[SceneTransitionManager] fadeout overlay");
    co_await FadeOutStep(fadeOutSeconds, color);

    Log("[SceneTransitionManager] load scene async");
    // Single mode replaces the old scene, so no separate unload follows; the overlay is already
    // covering the screen and hides the swap.
    co_await WaitSceneOperation(name, true, engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Single));
    co_await WaitAddedLoading();
    MarkArrived();
    Log("[SceneTransitionManager] fadein overlay");
    co_await FadeInStep(fadeInSeconds, color);
    Finish();
}

// Covers the current screen in black without changing scene, for a hold begun outside a
// transition. If ApplyEndLoading arrives during the fade-out, the cover still completes and is
// then lifted at once.
engine::Routine SceneTransitionManager::IdleHoldRoutine()
{
    inTransition = true;
    onFadeInHandler = nullptr;
    co_await FadeOutStep(fadeOutSeconds, FadeColorType::Type::Black);
    co_await WaitAddedLoading();
    co_await FadeInStep(fadeInSeconds, FadeColorType::Type::Black);
    Finish();
}

// Polls once per frame; a null operation counts as finished. The parameters are taken by value
// because the coroutine outlives the expressions passed to it, and loading only selects the log
// text.
engine::Routine SceneTransitionManager::WaitSceneOperation(
    std::string name, bool loading, std::shared_ptr<engine::AsyncOperation> op)
{
    const std::string line = loading ? "[SceneTransitionManager] next scene loading..." + name
                                     : std::string("[SceneTransitionManager] next scene unloading...");
    while (op && !op->isDone()) {
        Log(line);
        co_await engine::Wait::NextFrame();
    }
}

engine::Routine SceneTransitionManager::WaitAddedLoading()
{
    Log("[SceneTransitionManager] wait addedloading");
    while (addedLoading)
        co_await engine::Wait::NextFrame();
    Log("[SceneTransitionManager] all loading finish.");
}

engine::Routine SceneTransitionManager::FadeOutStep(float seconds, FadeColorType::Type color)
{
    ImageFadeController& fade = Fade();
    // An already covered screen is left as it is, so a transition that follows a hold does not
    // fade out again.
    if (fade.IsFadeOut())
        co_return;
    if (seconds <= 0) {
        fade.FadeOut();
        co_return;
    }
    // The flag is shared with the fade's callback, which may still fire after this routine has
    // been stopped; a local variable would be gone by then.
    auto done = std::make_shared<bool>(false);
    fade.FadeOut(seconds, FadeColor(color), [done] { *done = true; });
    while (!*done)
        co_await engine::Wait::NextFrame();
}

engine::Routine SceneTransitionManager::FadeInStep(float seconds, FadeColorType::Type color)
{
    // A fade left running by a cut-off transition ends first; fading in over it would leave the
    // screen covered once it completes.
    while (Fade().isInFade())
        co_await engine::Wait::NextFrame();
    auto done = std::make_shared<bool>(false);
    Fade().FadeIn(seconds, FadeColor(color), [done] { *done = true; });
    while (!*done)
        co_await engine::Wait::NextFrame();
}

void SceneTransitionManager::Finish()
{
    // Cleared before the handler runs, so a handler that calls ApplyBeginLoading starts a hold of
    // its own instead of relying on this finished routine.
    inTransition = false;
    if (SuspendHandOver* handOver = SuspendHandOver::Current())
        handOver->EndMove();
    // The handler is moved out before the call, so it runs once and may store a successor without
    // that being wiped afterwards.
    if (Callback handler = std::exchange(onFadeInHandler, nullptr))
        handler();
}

ImageFadeController& SceneTransitionManager::Fade() const { return OverlayUIManager::Instance().F().Fade(); }

} // namespace game
