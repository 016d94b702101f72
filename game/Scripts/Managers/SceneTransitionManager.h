#pragma once
// Every change of screen. A slide loads the next scene beside the current one under an invisible input
// blocker, waits for the new controller's loading hold, slides both screens sideways by 640 units and
// unloads the old scene. A fade covers the screen, loads the next scene alone and uncovers it.
#include "Core/Ref.h"
#include "Framework/ApplicationCustomBehaviour.h"
#include "Framework/Option.h"
#include "Routines/Routine.h"
#include "Routines/RoutineHandle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class AsyncOperation;
}

namespace game {

class ImageFadeController;
class SceneStateController;

class SceneTransitionManager : public ApplicationCustomBehaviour<SceneTransitionManager> {
public:
    using Callback = std::function<void()>;

    struct Scenes {
        enum class Type : int {
            Boot = 1,
            Title = 2,
            PlayerSetting = 3,
            DictationQuestionMenu = 4,
            WriteQuestion = 5,
            WriteQuestionResult = 6,
            RememberQuestion = 7,
            DictationReviewQuestionMenu = 11,
            DictationReviewQuestionList = 12,
            Help = 101,
            Chronology = 102,
            NameEntry = 201,
            ScoreRanking = 202,
            KanjiGameTopMenu = 400,
            KanjiGameResult = 401,
            KanjiGameRanking = 402,
            CrossKanjiQuestion = 410,
            MismatchKanjiQuestion = 411,
            DifficultReadQuestion = 412,
            FourCharacterIdiomKanjiQuestion = 413,
            FourCharacterIdiomMeanQuestion = 414,
            DifficultReadChoiceQuestion = 415,
            PersonChoiceQuestion = 416,
            MaxStrokeNumQuestion = 417,
            AntonymQuestion = 418,
            GeneralWriteQuestion = 419,
            FamilyCrestQuestion = 420,
            AroundJapanMenu = 430,
            AroundJapanQuestion = 431,
            FourCharacterIdiomWriteMenu = 440,
            FourCharacterIdiomWriteQuestion = 441,
            ThreeCharacterIdiomWriteMenu = 442,
            ThreeCharacterIdiomWriteQuestion = 443,
            BushuNameWriteQuestion = 450,
            BushuChoiceQuestion = 451,
            DebugQuestionTopMenu = 801,
            DebugQuestionView = 802,
            ListTest = 901,
        };
        // The scene named so, ignoring case; std::invalid_argument for a name outside the enumeration.
        static Type GetType(std::string_view name);
        static std::optional<Type> TryGetType(std::string_view name);
        // The engine scene's name.
        static std::string Name(Type type);
    };
    struct LoadType {
        enum class Type : int { Simple = 0, Normal = 1 };
    };
    struct TransitionType {
        // Right: the new screen comes in from the right (forward moves); Left: the reverse.
        enum class Type : int { Right = 0, Left = 1 };
    };
    struct FadeColorType {
        enum class Type : int { Black = 0, White = 1 };
    };

    static constexpr float SlideDistance = 640;
    static constexpr float SlideSeconds = 0.2f;
    static constexpr float DefaultFadeSeconds = 0.3f;

    float fadeOutSeconds = DefaultFadeSeconds;
    float fadeInSeconds = DefaultFadeSeconds;
    bool addedLoading = false;

    void LoadAsyncAdditive(Scenes::Type scene, TransitionType::Type type);
    void LoadAsync(Scenes::Type scene, LoadType::Type type, float fadeOutSeconds, float fadeInSeconds,
        FadeColorType::Type fadeColorType);
    void ApplyBeginLoading(LoadType::Type type, float seconds);
    void ApplyEndLoading(Callback callback);
    void ApplyEndLoading(float seconds, Callback callback);
    void ApplyCurrentSceneState(SceneStateController* state);

    Option<Scenes::Type> GetActiveScene() const;
    bool isActiveScene(Scenes::Type scene) const;
    void ReturnToPrevScene(LoadType::Type type);

    bool IsTransition() const { return inTransition; }
    Option<Scenes::Type> PrevSceneType() const { return prevSceneType; }
    const Callback& OnFadeInHandler() const { return onFadeInHandler; }
    void SetOnFadeInHandler(Callback handler) { onFadeInHandler = std::move(handler); }

private:
    // What a running slide has done, so that a transition cutting it off can finish its unload.
    struct SlideInFlight {
        std::optional<Scenes::Type> outgoing;
        std::string target;
        bool targetLoaded = false;
        std::shared_ptr<engine::AsyncOperation> targetLoad;
    };

    void BeginEntry();
    void FinishCutOffSlide();
    static void DiscardScene(const std::string& name);
    // The start both transitions share: logs the scene, drops a stale fade-in handler and marks the move.
    std::string BeginTransition(Scenes::Type scene);
    engine::Routine SlideRoutine(Scenes::Type scene, TransitionType::Type type);
    engine::Routine FadeRoutine(Scenes::Type scene, FadeColorType::Type color);
    engine::Routine IdleHoldRoutine();
    engine::Routine WaitSceneOperation(std::string name, bool loading, std::shared_ptr<engine::AsyncOperation> op);
    engine::Routine WaitAddedLoading();
    engine::Routine FadeOutStep(float seconds, FadeColorType::Type color);
    engine::Routine FadeInStep(float seconds, FadeColorType::Type color);
    void Finish();
    ImageFadeController& Fade() const;

    bool inTransition = false;
    Callback onFadeInHandler;
    Option<Scenes::Type> prevSceneType;
    engine::RoutineHandle loadAsyncRoutine;
    engine::Ref<SceneStateController> prevSceneState;
    engine::Ref<SceneStateController> currentSceneState;
    std::optional<SlideInFlight> slideInFlight;
};

} // namespace game
